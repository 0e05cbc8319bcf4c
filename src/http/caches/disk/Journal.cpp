/*
 * Gathers records in memory and appends them to the journal file on Flush. Rebuild writes a
 * complete new file beside the old one and swaps it in by renaming. Recover has to run before
 * Read, since it may need to put the backup back under the main name.
 */
#include "http/caches/disk/Journal.h"

#include "base/Errors.h"
#include "engine/platform/Files.h"
#include "http/caches/disk/Streams.h"

namespace fs = std::filesystem;

namespace Pluvo {

Journal::Journal(const Engine::Files::OwnPath& directory, int appVersion, int valueCount)
    : _file(directory / JournalFile),
      _temporaryFile(directory / JournalFileTemp),
      _backupFile(directory / JournalFileBackup),
      _appVersion(appVersion),
      _valueCount(valueCount) {}

bool Journal::Recover() const {
    // A backup next to a main file means that the new journal was already in place, so only a lone
    // backup is restored.
    if (Exists(_backupFile) && !Exists(_file)) Engine::Files::Rename(_backupFile, _file);
    // Whatever stands under these names is left over, a folder too.
    Engine::Files::RemoveAll(_backupFile);
    Engine::Files::RemoveAll(_temporaryFile);
    return Exists(_file);
}

JournalFormat::Contents Journal::Read() const {
    return JournalFormat::Parse(Engine::Files::ReadOwn(_file, MaxSize), _appVersion, _valueCount);
}

void Journal::Rebuild(std::span<const JournalFormat::Record> records) {
    // Closed first, so that a failure further down leaves no writer on the old file, and Flush
    // throws from then on.
    Close();
    std::string text = JournalFormat::HeaderText(_appVersion, _valueCount);
    for (const auto& record : records) text += JournalFormat::RecordText(record);
    Engine::Files::WriteFresh(_temporaryFile, text);

    // The old journal is kept as the backup until the new one is in place. A stop between the two
    // renames leaves no main file, and Recover then brings the backup back.
    if (Exists(_file)) Engine::Files::Rename(_file, _backupFile);
    Engine::Files::Rename(_temporaryFile, _file);
    Engine::Files::Remove(_backupFile);
    OpenForAppending();
}

void Journal::OpenForAppending() {
    _pending.clear();
    _writer = std::make_unique<Engine::Files::AppendedFile>(_file);
}

void Journal::Append(const JournalFormat::Record& record) {
    _pending += JournalFormat::RecordText(record);
}

void Journal::Flush() {
    if (!_writer) ThrowCannotWrite(_file.Full());
    if (_pending.empty()) return;
    _writer->Append(_pending);
    _pending.clear();
}

// What was not flushed goes too, as far as it can.
void Journal::Close() {
    if (!_writer) return;
    try {
        Flush();
    } catch (const Base::Error&) {
        // The journal is read to its last whole line.
    }
    _writer.reset();
    _pending.clear();
}

}  // namespace Pluvo
