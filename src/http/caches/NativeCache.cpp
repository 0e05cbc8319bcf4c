/*
 * Registers a directory with the engine as a bundle cache. The folder is made on a worker, and
 * after that the cache is added, given its size limit and chosen for writing.
 */
#include "http/caches/NativeCache.h"

#include <utility>

#include "engine/platform/web/WorkerPool.h"
#include "engine/scene/bundles/Caching.h"

namespace Pluvo {

Base::Task<> NativeCache::InitializeAsync() {
    const std::string refusal = co_await Engine::WorkerPool::Current().RunAsync([path = _args.Path] {
        // The error is caught on the worker and carried back as text, so that the exception thrown
        // below can name the path too.
        try {
            Engine::Files::MakeFolders(path);
            return std::string();
        } catch (const Base::Error& error) {
            return std::string(error.what());
        }
    });
    if (!refusal.empty()) {
        throw Base::InvalidOperationError("cache " + _args.Path.Full().string() + " is not valid: " + refusal);
    }

    Engine::Caching& caching = Engine::Caching::Current();
    _currentCache = caching.AddCache(_args.Path);
    _currentCache->SetMaxSize(_args.MaxSize);
    caching.SetCurrentCacheForWriting(_currentCache);
}

Base::Task<> NativeCache::DeleteAsync() const {
    // Before initialization or after Dispose there is no registered cache, so a temporary one over
    // the same path is cleared instead.
    const auto cache = _currentCache ? _currentCache : std::make_shared<Engine::BundleCache>(_args.Path);
    return Engine::WorkerPool::Current().RunAsync([cache] { cache->Clear(); });
}

void NativeCache::Dispose() {
    Engine::Caching::Current().RemoveCache(std::exchange(_currentCache, nullptr));
}

}  // namespace Pluvo
