#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/Files.h"

#include "http/caches/disk/JournalFormat.h"

namespace Pluvo {

/// The journal files of one cache directory. Failures are `IoError`s or file system errors. Not thread-safe.
class Journal {
public:
    static constexpr std::string_view JournalFile = "journal";
    static constexpr std::string_view JournalFileTemp = "journal.tmp";
    static constexpr std::string_view JournalFileBackup = "journal.bkp";
    /// Some 700 000 records; a rebuild keeps a real journal far below that.
    static constexpr std::size_t MaxSize = std::size_t{64} << 20;

    Journal(const Engine::Files::OwnPath& directory, int appVersion, int valueCount);

    /// Clears up after a rebuild that was interrupted, and tells whether there is a journal to read.
    bool Recover() const;
    /// Throws a `FormatError` for a journal that is no regular file, a link too, or is larger than `MaxSize`, as for a
    /// damaged one.
    JournalFormat::Contents Read() const;

    /// Replaces the journal by these records and opens it. When this fails the journal stays closed. Every file is
    /// made anew, never written through a link.
    void Rebuild(std::span<const JournalFormat::Record> records);

    void OpenForAppending();
    bool IsOpen() const { return _writer != nullptr; }
    /// Kept until the next `Flush` or `Close`.
    void Append(const JournalFormat::Record& record);
    void Flush();
    void Close();

private:
    Engine::Files::OwnPath _file;
    Engine::Files::OwnPath _temporaryFile;
    Engine::Files::OwnPath _backupFile;
    int _appVersion;
    int _valueCount;
    std::unique_ptr<Engine::Files::AppendedFile> _writer;
    std::string _pending;
};

}  // namespace Pluvo
