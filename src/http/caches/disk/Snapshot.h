#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "http/utils/ByteArray.h"

namespace Pluvo {

class Editor;
class JournalLruCache;
struct UnsafeEntry;

/// The values of one disk cache entry as they were when it was taken. Holds their files open while it lives.
class Snapshot {
public:
    /// Null when the entry has changed since, or is being edited.
    std::shared_ptr<Editor> Edit() const;

    std::istream& ReaderAt(int index) { return _readers.at(index); }

    /// These read what is left of the value.
    std::string StringAt(int index);
    ByteArray BytesAt(int index);

    /// The entry's present length, which later edits change.
    std::int64_t LengthAt(int index) const;

    /// The value's file, which the cache may replace or evict at any time.
    std::string UnsafeUrlAt(int index) const;

private:
    friend class JournalLruCache;

    Snapshot(std::weak_ptr<JournalLruCache> cache, std::shared_ptr<const UnsafeEntry> entry,
             std::vector<std::ifstream> readers);

    std::weak_ptr<JournalLruCache> _cache;
    std::shared_ptr<const UnsafeEntry> _entry;
    std::int64_t _sequenceNumber;
    std::vector<std::ifstream> _readers;
};

}  // namespace Pluvo
