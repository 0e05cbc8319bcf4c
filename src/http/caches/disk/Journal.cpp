#include "http/caches/disk/Journal.h"

#include "base/Errors.h"
#include "engine/platform/Files.h"
#include "http/caches/disk/Streams.h"

namespace fs = std::filesystem;

namespace Pluvo {

Journal::Journal(const fs::path& directory, int appVersion, int valueCount)
    : _file(directory / JournalFile),
      _temporaryFile(directory / JournalFileTemp),
      _backupFile(directory / JournalFileBackup),
      _appVersion(appVersion),
      _valueCount(valueCount) {}

bool Journal::Recover() const {
    if (fs::exists(_backupFile) && !fs::exists(_file)) fs::rename(_backupFile, _file);
    // Whatever stands under these names is left over, a folder too.
    fs::remove_all(_backupFile);
    fs::remove_all(_temporaryFile);
    return fs::exists(_file);
}

JournalFormat::Contents Journal::Read() const {
    return JournalFormat::Parse(Engine::Files::ReadRegular(_file, MaxSize), _appVersion, _valueCount);
}

void Journal::Rebuild(std::span<const JournalFormat::Record> records) {
    Close();
    std::string text = JournalFormat::HeaderText(_appVersion, _valueCount);
    for (const auto& record : records) text += JournalFormat::RecordText(record);
    WriteAndClose(std::ofstream(_temporaryFile, std::ios::binary), text, _temporaryFile);

    if (fs::exists(_file)) fs::rename(_file, _backupFile);
    fs::rename(_temporaryFile, _file);
    fs::remove(_backupFile);
    OpenForAppending();
}

void Journal::OpenForAppending() {
    _writer.open(_file, std::ios::binary | std::ios::app);
    if (!_writer) ThrowCannotWrite(_file);
}

void Journal::Append(const JournalFormat::Record& record) {
    _writer << JournalFormat::RecordText(record);
}

void Journal::Flush() {
    if (!_writer.flush()) ThrowCannotWrite(_file);
}

}  // namespace Pluvo
