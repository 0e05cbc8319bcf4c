#pragma once

#include <filesystem>
#include <fstream>
#include <span>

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

    Journal(const std::filesystem::path& directory, int appVersion, int valueCount);

    /// Clears up after a rebuild that was interrupted, and tells whether there is a journal to read.
    bool Recover() const;
    /// Throws a `FormatError` for a journal that is no regular file or is larger than `MaxSize`, as for a damaged one.
    JournalFormat::Contents Read() const;

    /// Replaces the journal by these records and opens it. When this fails the journal stays closed.
    void Rebuild(std::span<const JournalFormat::Record> records);

    void OpenForAppending();
    bool IsOpen() const { return _writer.is_open(); }
    void Append(const JournalFormat::Record& record);
    void Flush();
    void Close() { _writer.close(); }

private:
    std::filesystem::path _file;
    std::filesystem::path _temporaryFile;
    std::filesystem::path _backupFile;
    int _appVersion;
    int _valueCount;
    std::ofstream _writer;
};

}  // namespace Pluvo
