#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"

namespace Pluvo {

class JournalLruCache;
struct UnsafeEntry;

/// Writes new values of one disk cache entry, which cannot be evicted or edited by others meanwhile.
/// Every use after the edit has ended throws an `InvalidOperationError`.
class Editor {
public:
    Editor(const Editor&) = delete;

    /// Aborts an edit that was not ended.
    ~Editor();

    /// The new version of a value, opened for appending. The first opening of each value makes its file anew, taking
    /// away whatever stood at the name, so a stale file, a link or a pipe there is never written through or waited
    /// for; later ones add to what this edit wrote. None when the cache's folder has gone and cannot be made again.
    std::unique_ptr<Engine::Files::AppendedFile> WriterInstanceAt(int index);

    /// Appends to the new version of a value and closes it.
    void PutAt(int index, std::string_view data);
    void Put(std::string_view data) { PutAt(0, data); }
    bool WrittenAt(int index) const { return _written.at(index); }

    /// The last committed version of a value, if there is one.
    std::optional<std::ifstream> ReaderInstanceAt(int index) const;
    std::optional<std::string> StringAt(int index) const;

    /// Publishes the values that were written. When that fails the entry is removed and the failure thrown.
    void Commit();
    void Abort();
    bool Committed() const { return _committed; }

private:
    friend class JournalLruCache;

    Editor(std::shared_ptr<JournalLruCache> cache, std::shared_ptr<UnsafeEntry> entry);

    bool IsCurrent() const;
    void CheckCurrent() const;
    bool HasEveryValue() const;

    std::shared_ptr<JournalLruCache> _cache;
    std::shared_ptr<UnsafeEntry> _entry;
    std::uint64_t _edit;
    std::vector<bool> _written;
    bool _committed = false;
};

}  // namespace Pluvo
