/*
 * Carries one edit of a cache entry from the first write to its end. Writers append to the entry's
 * dirty files while readers are given the clean ones, and Commit or Abort passes the outcome to
 * the cache's UnsafeCompleteEdit. The cache's mutex guards the state of the entry that editors
 * share.
 */
#include "http/caches/disk/Editor.h"

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "http/caches/disk/JournalLruCache.h"
#include "http/caches/disk/Streams.h"

namespace Pluvo {

Editor::Editor(std::shared_ptr<JournalLruCache> cache, std::shared_ptr<UnsafeEntry> entry)
    : _cache(std::move(cache)), _entry(std::move(entry)), _edit(_entry->CurrentEdit), _written(_cache->ValueCount()) {}

Editor::~Editor() {
    // Abort locks this mutex again, here and when called from Commit, so it has to be a recursive
    // one.
    const std::lock_guard lock(_cache->_mutex);
    try {
        if (IsCurrent()) Abort();
    } catch (const std::runtime_error&) {
        // The journal still says DIRTY, so the entry is dropped when the cache is next opened.
    }
}

std::unique_ptr<Engine::Files::AppendedFile> Editor::WriterInstanceAt(int index) {
    if (index < 0 || index >= _cache->ValueCount()) {
        throw Base::ArgumentError(
            fmt::format("Expected index {} to be greater than 0 and less than the maximum value count of {}", index,
                        _cache->ValueCount()));
    }
    const std::lock_guard lock(_cache->_mutex);
    CheckCurrent();
    const Engine::Files::OwnPath file = _entry->DirtyFileAt(index);
    const bool isFirst = !_written[index];
    // Marked on the first opening, so a second one appends to the file instead of removing it.
    _written[index] = true;
    // A link itself is taken away, never what it leads to; a folder at the name stays, and fails.
    if (isFirst) Engine::Files::Remove(file);
    const auto open = [&]() -> std::unique_ptr<Engine::Files::AppendedFile> {
        try {
            return std::make_unique<Engine::Files::AppendedFile>(file);
        } catch (const Base::IoError&) {
            // With the folder in place the failure has another cause and is passed on. Null stands
            // for a missing folder, which is then made before the one retry.
            if (std::filesystem::is_directory(file.Parent().Full())) throw;
            return nullptr;
        }
    };
    if (auto writer = open()) return writer;
    // The directory was cleared from outside: it is made again, once.
    Engine::Files::MakeFolders(file.Parent());
    return open();
}

void Editor::PutAt(int index, std::string_view data) {
    const auto writer = WriterInstanceAt(index);
    if (!writer) {
        throw Base::IoError(
            fmt::format("cannot write {}: its folder cannot be made", _entry->DirtyFileAt(index).Full().string()));
    }
    writer->Append(data);
}

std::optional<std::ifstream> Editor::ReaderInstanceAt(int index) const {
    const std::lock_guard lock(_cache->_mutex);
    CheckCurrent();
    // What this edit has written is not seen here, because it goes to the dirty file.
    if (!_entry->Readable || !IsRegularFile(_entry->CleanFileAt(index))) return std::nullopt;
    std::ifstream reader(_entry->CleanFileAt(index).Full(), std::ios::binary);
    return reader ? std::optional(std::move(reader)) : std::nullopt;
}

std::optional<std::string> Editor::StringAt(int index) const {
    auto reader = ReaderInstanceAt(index);
    return reader ? std::optional(ReadToEnd<std::string>(*reader)) : std::nullopt;
}

void Editor::Commit() {
    const std::lock_guard lock(_cache->_mutex);
    CheckCurrent();
    try {
        // An entry that is already readable may be committed with only some values written. A new
        // one needs them all: with a value count of 2 and only index 0 written, HasEveryValue
        // throws.
        const bool success = _entry->Readable || HasEveryValue();
        _cache->UnsafeCompleteEdit(*_entry, success);
        _committed = success;
    } catch (...) {
        // Some values may be new and others old.
        if (IsCurrent()) Abort();
        // Also reached when HasEveryValue throws, so committing a new entry that lacks a value
        // removes the entry before the exception goes on.
        _cache->Remove(_entry->Key);
        throw;
    }
}

void Editor::Abort() {
    const std::lock_guard lock(_cache->_mutex);
    CheckCurrent();
    _cache->UnsafeCompleteEdit(*_entry, false);
}

bool Editor::IsCurrent() const {
    return _entry->CurrentEdit == _edit;
}

void Editor::CheckCurrent() const {
    if (!IsCurrent()) throw Base::InvalidOperationError("the edit has ended");
}

bool Editor::HasEveryValue() const {
    for (int index = 0; index < _cache->ValueCount(); ++index) {
        if (!_written[index]) {
            throw Base::InvalidOperationError(
                fmt::format("newly created entry didn't create value for index {}", index));
        }
        // The value was opened for writing but its file has gone. The edit then ends as
        // unsuccessful and Committed stays false.
        if (!Exists(_entry->DirtyFileAt(index))) return false;
    }
    return true;
}

}  // namespace Pluvo
