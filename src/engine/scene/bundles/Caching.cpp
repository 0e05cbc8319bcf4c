/*
 * Spreads lookups and removals over all known bundle caches and remembers which one takes new
 * downloads.
 */
#include "engine/scene/bundles/Caching.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/platform/web/FileUrl.h"

namespace Engine {

Caching& Caching::Current() {
    return Base::Runtime::Current().Instance<Caching>();
}

// "shop.bundle?v=2" gives "shop". In a file URL, "?" and "#" are left in as part of the name.
std::string Caching::NameOf(std::string_view url) {
    return std::filesystem::path(IsFileUrl(url) ? url : url.substr(0, url.find_first_of("?#"))).stem();
}

// One directory must have one `BundleCache`: a second would have its own lock, and its constructor
// would delete the unfinished file of a `Store` under way in the first.
Caching::CachePointer Caching::AddCache(const Files::OwnPath& path) {
    const auto known = std::ranges::find(_caches, path, &BundleCache::Place);
    return known != _caches.end() ? *known : _caches.emplace_back(std::make_shared<BundleCache>(path));
}

// By value, since a reference into `_caches` would change during the erase.
void Caching::RemoveCache(CachePointer cache) {
    std::erase(_caches, cache);
    if (_cacheForWriting == cache) _cacheForWriting = nullptr;
}

std::vector<Hash128> Caching::GetCachedVersions(std::string_view name) const {
    std::vector<Hash128> versions;
    for (const CachePointer& cache : _caches) std::ranges::copy(cache->Versions(name), std::back_inserter(versions));
    return versions;
}

// Goes by file names, so a damaged copy counts as cached too.
bool Caching::IsVersionCached(std::string_view name, const Hash128& version) const {
    return std::ranges::count(GetCachedVersions(name), version) > 0;
}

void Caching::ClearCachedVersion(std::string_view name, const Hash128& version) const {
    for (const CachePointer& cache : _caches) cache->Remove(name, version);
}

}  // namespace Engine
