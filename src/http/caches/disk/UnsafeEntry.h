#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace Pluvo {

/// One entry of a `JournalLruCache`. Whoever touches it holds that cache's lock.
struct UnsafeEntry {
    Engine::Files::OwnPath Directory;
    std::string Key;
    /// The size in bytes of each value's clean file.
    std::vector<std::int64_t> Lengths;
    /// Whether a complete version has ever been committed.
    bool Readable = false;
    /// Identifies the edit in progress; 0 when there is none.
    std::uint64_t CurrentEdit = 0;
    /// Changes with every commit; 0 for an entry that came from the journal.
    std::int64_t SequenceNumber = 0;

    bool IsBeingEdited() const { return CurrentEdit != 0; }
    Engine::Files::OwnPath CleanFileAt(int index) const { return Directory / (Key + '.' + std::to_string(index)); }
    Engine::Files::OwnPath DirtyFileAt(int index) const { return CleanFileAt(index).WithSuffix(".tmp"); }
};

}  // namespace Pluvo
