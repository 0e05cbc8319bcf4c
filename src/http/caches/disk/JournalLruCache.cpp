/*
 * Keeps a directory of value files in step with a map ordered by use and a journal on disk. Open
 * fills the map by replaying the journal, or wipes the directory and starts empty. An edit begins
 * with a Dirty record and ends in UnsafeCompleteEdit with a Clean or Remove one, and replay relies
 * on that pairing to spot edits that were cut short. Map, sizes and journal share one recursive
 * mutex, so public methods can call each other while holding it.
 */
#include "http/caches/disk/JournalLruCache.h"

#include <fmt/format.h>

#include <numeric>
#include <utility>

#include "base/Errors.h"
#include "engine/platform/Files.h"
#include "http/caches/disk/Streams.h"

namespace fs = std::filesystem;

namespace Pluvo {
namespace {

using JournalFormat::Flag;

// The key "logo_1" passes, while "Logo" and "a/b" throw.
void ValidateKey(const std::string& key) {
    if (JournalFormat::IsLegalKey(key)) return;
    throw Base::ArgumentError(
        fmt::format("invalid key: keys must match regex {}: {}", JournalFormat::LegalKeyPattern, key));
}

void DeleteIfExists(const Engine::Files::OwnPath& file) {
    // Only this cache writes in its directory, so whatever stands under one of its names goes, a folder too; a link
    // on the way to it is no folder of the cache's own, and is left with all behind it.
    try {
        Engine::Files::RemoveAll(file);
    } catch (const Base::Error&) {
        // One error type whatever went wrong, since TryRestore answers an IoError by returning
        // false, which makes Open wipe the directory.
        throw Base::IoError("failed to delete " + file.Full().string());
    }
}

}  // namespace

// The journal is built from the member, as the parameter has been moved from by then; _settings
// must stay declared before _journal.
JournalLruCache::JournalLruCache(Settings settings)
    : _settings(std::move(settings)), _journal(_settings.Directory, _settings.AppVersion, _settings.ValueCount) {}

std::shared_ptr<JournalLruCache> JournalLruCache::Open(const Settings& settings) {
    if (settings.MaxSize <= 0) throw Base::ArgumentError("maxSize <= 0");
    if (settings.ValueCount <= 0) throw Base::ArgumentError("valueCount <= 0");

    std::shared_ptr<JournalLruCache> cache(new JournalLruCache(settings));
    if (cache->_journal.Recover()) {
        if (cache->TryRestore()) return cache;
        Engine::Files::RemoveAll(settings.Directory);
        // Replay may have stopped halfway, so the partly filled map is dropped with its object.
        cache.reset(new JournalLruCache(settings));
    }
    Engine::Files::MakeFolders(settings.Directory);
    cache->RebuildJournal();
    return cache;
}

bool JournalLruCache::TryRestore() {
    try {
        const JournalFormat::Contents contents = _journal.Read();
        for (const auto& record : contents.Records) Replay(record);
        // Seven records that leave three entries make four redundant lines.
        _redundantOpCount = std::ssize(contents.Records) - static_cast<std::int64_t>(_lruEntries.Count());
        // Comes before the sizes are summed, so that dropped entries never count towards _size.
        DropInterruptedEdits();
        for (const auto& [key, entry] : _lruEntries) _size += std::reduce(entry->Lengths.begin(), entry->Lengths.end());

        // A record appended to half a line would spoil both.
        if (contents.IsTorn) {
            RebuildJournal();
        } else {
            _journal.OpenForAppending();
        }
        return true;
    } catch (const Base::IoError&) {
        return false;
    } catch (const Base::FormatError&) {
        return false;
    } catch (const std::system_error&) {
        return false;
    }
}

// Records are applied in the order they were written. Dirty then Clean leaves a readable entry,
// Dirty then Remove leaves none, and a Dirty with neither after it leaves CurrentEdit set for
// DropInterruptedEdits to find. A Read record has no branch of its own: the lookup alone moves the
// entry to the back.
void JournalLruCache::Replay(const JournalFormat::Record& record) {
    if (record.Flag == Flag::Remove) {
        _lruEntries.Remove(record.Key);
        return;
    }
    UnsafeEntry& entry = *FindOrAdd(record.Key);
    if (record.Flag == Flag::Dirty) entry.CurrentEdit = ++_lastEdit;
    if (record.Flag == Flag::Clean) {
        entry.Lengths = record.Lengths;
        entry.Readable = true;
        entry.CurrentEdit = 0;
    }
}

// Clean files go too, because a commit renames its files one by one before its Clean record is
// written. With two values, a crash in between can leave the first file new and the second old.
void JournalLruCache::DropInterruptedEdits() {
    for (const auto& entry : _lruEntries.Values()) {
        if (!entry->IsBeingEdited()) continue;
        for (int index = 0; index < ValueCount(); ++index) {
            DeleteIfExists(entry->CleanFileAt(index));
            DeleteIfExists(entry->DirtyFileAt(index));
        }
        _lruEntries.Remove(entry->Key);
    }
}

std::optional<Snapshot> JournalLruCache::Get(const std::string& key) {
    const std::lock_guard lock(_mutex);
    CheckNotClosed();
    ValidateKey(key);
    const auto entry = Find(key);
    if (!entry || !entry->Readable) return std::nullopt;

    // All files are opened under the lock, so no commit can fall between two of them and mix
    // versions.
    std::vector<std::ifstream> readers;
    for (int index = 0; index < ValueCount(); ++index) {
        // Anything but a regular file counts as missing: a pipe would hold the reader, a device would never end.
        if (!IsRegularFile(entry->CleanFileAt(index))) return std::nullopt;
        if (!readers.emplace_back(entry->CleanFileAt(index).Full(), std::ios::binary)) return std::nullopt;
    }
    // A Read line only changes the order of use, so it is redundant from the start.
    ++_redundantOpCount;
    _journal.Append({Flag::Read, key});
    _journal.Flush();
    if (JournalRebuildRequired()) Collect();
    return Snapshot(weak_from_this(), entry, std::move(readers));
}

std::shared_ptr<Editor> JournalLruCache::Edit(const std::string& key, std::int64_t expectedSequenceNumber) {
    const std::lock_guard lock(_mutex);
    CheckNotClosed();
    ValidateKey(key);
    const bool anyVersion = expectedSequenceNumber == AnySequenceNumber;
    // A given version can only match an entry that exists, so only the any-version case adds one.
    const auto entry = anyVersion ? FindOrAdd(key) : Find(key);
    if (!entry || entry->IsBeingEdited()) return nullptr;
    if (!anyVersion && entry->SequenceNumber != expectedSequenceNumber) return nullptr;

    // On disk before any file is written, so that a crash cannot leave files the journal knows nothing of.
    _journal.Append({Flag::Dirty, key});
    _journal.Flush();
    // Marked only after the journal calls return: if they throw, the entry is still free for
    // another edit.
    entry->CurrentEdit = ++_lastEdit;
    return std::shared_ptr<Editor>(new Editor(shared_from_this(), entry));
}

// Files come first and the record last. If the process dies in between, the journal still ends in
// Dirty for this key, and the next Open drops the entry instead of trusting half a commit.
void JournalLruCache::UnsafeCompleteEdit(UnsafeEntry& entry, bool success) {
    for (int index = 0; index < ValueCount(); ++index) {
        if (success) {
            PublishDirtyFile(entry, index);
        } else {
            DeleteIfExists(entry.DirtyFileAt(index));
        }
    }
    ++_redundantOpCount;
    entry.CurrentEdit = 0;
    if (success) {
        entry.Readable = true;
        entry.SequenceNumber = _nextSequenceNumber++;
    }
    // An aborted edit of an entry with an earlier commit also lands here: Clean with the old
    // lengths cancels the Dirty record. Only an entry that never had a commit is removed.
    if (entry.Readable) {
        _journal.Append({Flag::Clean, entry.Key, entry.Lengths});
    } else {
        _journal.Append({Flag::Remove, entry.Key});
        _lruEntries.Remove(entry.Key);
    }
    _journal.Flush();
    if (_size > _settings.MaxSize || JournalRebuildRequired()) Collect();
}

// A value with no dirty file was not written in this edit and keeps its clean file and length.
void JournalLruCache::PublishDirtyFile(UnsafeEntry& entry, int index) {
    const Engine::Files::OwnPath dirty = entry.DirtyFileAt(index);
    if (!Exists(dirty)) return;
    const auto length = static_cast<std::int64_t>(fs::file_size(dirty.Full()));
    // A file cannot be renamed over a folder, so anything but a regular file is cleared away
    // first.
    if (!IsRegularFile(entry.CleanFileAt(index))) DeleteIfExists(entry.CleanFileAt(index));
    Engine::Files::Rename(dirty, entry.CleanFileAt(index));
    // Adds only the difference: a value that grows from 100 to 140 bytes adds 40 to _size.
    _size += length - std::exchange(entry.Lengths[index], length);
}

bool JournalLruCache::Remove(const std::string& key) {
    const std::lock_guard lock(_mutex);
    CheckNotClosed();
    ValidateKey(key);
    const auto entry = Find(key);
    if (!entry || entry->IsBeingEdited()) return false;
    RemoveEntry(*entry);
    if (JournalRebuildRequired()) Collect();
    return true;
}

// Callers check that no edit is in progress, so there are only clean files to delete. They also
// hold their own pointer to the entry, which keeps the reference valid after the map lets go of
// it.
void JournalLruCache::RemoveEntry(UnsafeEntry& entry) {
    for (int index = 0; index < ValueCount(); ++index) {
        DeleteIfExists(entry.CleanFileAt(index));
        _size -= std::exchange(entry.Lengths[index], 0);
    }
    ++_redundantOpCount;
    _journal.Append({Flag::Remove, entry.Key});
    _lruEntries.Remove(entry.Key);
}

// With a budget of 10 and sizes 6, 5 and 4 from the oldest on, removing the first brings 15 down
// to 9 and the loop stops.
void JournalLruCache::TrimToSize() {
    // Each entry gets one turn. Looking at one that is being edited sends it to the back.
    for (auto turns = _lruEntries.Count(); turns > 0 && _size > _settings.MaxSize; --turns) {
        const auto entry = Find(_lruEntries.begin()->first);
        if (!entry->IsBeingEdited()) RemoveEntry(*entry);
    }
}

void JournalLruCache::Collect() {
    const std::lock_guard lock(_mutex);
    if (Closed()) return;
    TrimToSize();
    // Checked after trimming, since each eviction appends a Remove line and raises the count.
    if (JournalRebuildRequired()) RebuildJournal();
}

// With a threshold of 2000 and 5000 entries, the rebuild waits for 5000 redundant lines.
bool JournalLruCache::JournalRebuildRequired() const {
    return _redundantOpCount >= _settings.CompactThreshold &&
           std::cmp_greater_equal(_redundantOpCount, _lruEntries.Count());
}

// Records follow the map from least to most recently used, so replaying them restores the same
// eviction order. An entry being edited gets only a Dirty line, so a crash before its edit ends
// loses its earlier version as well.
void JournalLruCache::RebuildJournal() {
    std::vector<JournalFormat::Record> records;
    for (const auto& [key, entry] : _lruEntries) {
        if (entry->IsBeingEdited()) {
            records.push_back({Flag::Dirty, key});
        } else {
            records.push_back({Flag::Clean, key, entry->Lengths});
        }
    }
    _journal.Rebuild(records);
    _redundantOpCount = 0;
}

void JournalLruCache::Flush() {
    const std::lock_guard lock(_mutex);
    CheckNotClosed();
    TrimToSize();
    _journal.Flush();
}

// Edits are aborted while the journal is still open, as each abort appends a record, and before
// trimming, which passes over entries being edited.
void JournalLruCache::Dispose() {
    const std::lock_guard lock(_mutex);
    if (Closed()) return;
    for (const auto& entry : _lruEntries.Values()) {
        if (entry->IsBeingEdited()) UnsafeCompleteEdit(*entry, false);
    }
    TrimToSize();
    _journal.Close();
}

void JournalLruCache::Delete() {
    const std::lock_guard lock(_mutex);
    Dispose();
    Engine::Files::RemoveAll(Directory());
}

bool JournalLruCache::Closed() const {
    const std::lock_guard lock(_mutex);
    return !_journal.IsOpen();
}

std::int64_t JournalLruCache::Size() const {
    const std::lock_guard lock(_mutex);
    return _size;
}

std::int64_t JournalLruCache::MaxSize() const {
    const std::lock_guard lock(_mutex);
    return _settings.MaxSize;
}

void JournalLruCache::SetMaxSize(std::int64_t maxSize) {
    const std::lock_guard lock(_mutex);
    _settings.MaxSize = maxSize;
    Collect();
}

void JournalLruCache::CheckNotClosed() const {
    if (Closed()) throw Base::InvalidOperationError("cache is closed");
}

std::shared_ptr<UnsafeEntry> JournalLruCache::Find(const std::string& key) {
    const auto* entry = _lruEntries.TryGetValue(key);
    return entry ? *entry : nullptr;
}

std::shared_ptr<UnsafeEntry> JournalLruCache::FindOrAdd(const std::string& key) {
    if (auto entry = Find(key)) return entry;
    // Lengths starts with a zero for each value, so the first commit can exchange by index and
    // adds its full size.
    UnsafeEntry added{.Directory = Directory(), .Key = key, .Lengths = std::vector<std::int64_t>(ValueCount())};
    return _lruEntries.Add(key, std::make_shared<UnsafeEntry>(std::move(added)));
}

}  // namespace Pluvo
