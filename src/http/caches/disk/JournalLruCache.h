#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "http/caches/LinkedDictionary.h"
#include "http/caches/disk/Editor.h"
#include "http/caches/disk/Journal.h"
#include "http/caches/disk/Snapshot.h"
#include "http/caches/disk/UnsafeEntry.h"

namespace Pluvo {

/// Keeps files in one directory under a byte budget, evicting the least recently used. A journal records every
/// change, so the cache survives restarts. Safe to use from several threads.
class JournalLruCache : public std::enable_shared_from_this<JournalLruCache> {
public:
    static constexpr std::int64_t AnySequenceNumber = -1;
    static constexpr int DefaultCompactThreshold = 2000;

    struct Settings {
        Engine::Files::OwnPath Directory;
        /// A cache that was written under another version is wiped.
        int AppVersion = 1;
        std::int64_t MaxSize = 0;
        /// The number of files that make one entry.
        int ValueCount = 1;
        /// The journal is rebuilt once it has this many redundant lines, and no fewer than there are entries.
        int CompactThreshold = DefaultCompactThreshold;
    };

    /// A journal that cannot be read wipes the directory, and the cache starts empty.
    static std::shared_ptr<JournalLruCache> Open(const Settings& settings);

    /// None for an entry that is absent, was never committed or has lost a file.
    std::optional<Snapshot> Get(const std::string& key);

    /// Null while the entry is being edited, or when it is not the expected version.
    std::shared_ptr<Editor> Edit(const std::string& key, std::int64_t expectedSequenceNumber = AnySequenceNumber);

    /// False for an entry that is absent or being edited.
    bool Remove(const std::string& key);

    /// Trims to the budget and writes out the journal.
    void Flush();

    /// Trims to the budget and rebuilds the journal when that is due.
    void Collect();

    /// Aborts the edits in progress and closes the cache.
    void Dispose();

    /// Closes the cache and deletes its directory.
    void Delete();

    bool Closed() const;
    int ValueCount() const { return _settings.ValueCount; }
    const Engine::Files::OwnPath& Directory() const { return _settings.Directory; }
    std::int64_t Size() const;
    std::int64_t MaxSize() const;
    void SetMaxSize(std::int64_t maxSize);

private:
    friend class Editor;
    friend class Snapshot;

    explicit JournalLruCache(Settings settings);

    // The rest is called with the lock held.
    bool TryRestore();
    void Replay(const JournalFormat::Record& record);
    void DropInterruptedEdits();
    void RebuildJournal();
    bool JournalRebuildRequired() const;
    void TrimToSize();
    void CheckNotClosed() const;

    /// The key's entry or null. Either way of looking makes the entry the most recently used.
    std::shared_ptr<UnsafeEntry> Find(const std::string& key);
    std::shared_ptr<UnsafeEntry> FindOrAdd(const std::string& key);

    void RemoveEntry(UnsafeEntry& entry);
    void UnsafeCompleteEdit(UnsafeEntry& entry, bool success);
    void PublishDirtyFile(UnsafeEntry& entry, int index);

    /// Recursive, since editors and snapshots hold it while they call the operations above.
    mutable std::recursive_mutex _mutex;
    Settings _settings;
    Journal _journal;
    LinkedDictionary<std::string, std::shared_ptr<UnsafeEntry>> _lruEntries;
    std::int64_t _size = 0;
    /// Journal lines that no longer describe a live entry.
    std::int64_t _redundantOpCount = 0;
    /// Starts above the number of entries from the journal, so that their first commit is a change too.
    std::int64_t _nextSequenceNumber = 1;
    std::uint64_t _lastEdit = 0;
};

}  // namespace Pluvo
