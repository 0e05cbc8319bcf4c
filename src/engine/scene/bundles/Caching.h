#pragma once

#include <memory>
#include <vector>

#include "engine/scene/bundles/BundleCache.h"

namespace Engine {

/// The application's bundle caches. All are searched, and one of them takes new downloads.
class Caching {
public:
    using CachePointer = std::shared_ptr<BundleCache>;

    static Caching& Current();

    /// The name under which a URL's bundle is cached: that of its file, without the extension.
    static std::string NameOf(std::string_view url);

    /// The cache in that directory, which is added unless it is known.
    CachePointer AddCache(const Files::OwnPath& path);
    void RemoveCache(CachePointer cache);
    const std::vector<CachePointer>& Caches() const { return _caches; }

    /// Null while downloads are not kept.
    const CachePointer& CurrentCacheForWriting() const { return _cacheForWriting; }
    void SetCurrentCacheForWriting(CachePointer cache) { _cacheForWriting = std::move(cache); }

    std::vector<Hash128> GetCachedVersions(std::string_view name) const;
    bool IsVersionCached(std::string_view name, const Hash128& version) const;
    /// Removes that version from every cache, so that the next request downloads it again. Any thread.
    void ClearCachedVersion(std::string_view name, const Hash128& version) const;

private:
    std::vector<CachePointer> _caches;
    CachePointer _cacheForWriting;
};

}  // namespace Engine
