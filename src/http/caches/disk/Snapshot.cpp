/*
 * Lets a caller read one entry's values through streams that the cache opened, and start an edit
 * that succeeds only if the entry is still at the version seen. The cache is held weakly, so a
 * snapshot does not keep it alive.
 */
#include "http/caches/disk/Snapshot.h"

#include "engine/platform/web/FileUrl.h"
#include "http/caches/disk/JournalLruCache.h"
#include "http/caches/disk/Streams.h"

namespace Pluvo {

Snapshot::Snapshot(std::weak_ptr<JournalLruCache> cache, std::shared_ptr<const UnsafeEntry> entry,
                   std::vector<std::ifstream> readers)
    : _cache(std::move(cache)),
      _entry(std::move(entry)),
      _sequenceNumber(_entry->SequenceNumber),
      _readers(std::move(readers)) {}

std::shared_ptr<Editor> Snapshot::Edit() const {
    const auto cache = _cache.lock();
    return cache ? cache->Edit(_entry->Key, _sequenceNumber) : nullptr;
}

std::string Snapshot::StringAt(int index) {
    return ReadToEnd<std::string>(ReaderAt(index));
}

ByteArray Snapshot::BytesAt(int index) {
    return ReadToEnd<ByteArray>(ReaderAt(index));
}

std::int64_t Snapshot::LengthAt(int index) const {
    const auto cache = _cache.lock();
    // The cache pointer is declared before the lock, so the mutex outlives it. With the cache
    // gone, an empty lock takes its place.
    const auto lock = cache ? std::unique_lock(cache->_mutex) : std::unique_lock<std::recursive_mutex>();
    return _entry->Lengths.at(index);
}

std::string Snapshot::UnsafeUrlAt(int index) const {
    return Engine::FileUrlOf(_entry->CleanFileAt(index).Full());
}

}  // namespace Pluvo
