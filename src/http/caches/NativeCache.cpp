#include "http/caches/NativeCache.h"

#include <utility>

#include "engine/platform/web/WorkerPool.h"
#include "engine/scene/bundles/Caching.h"

namespace Pluvo {

Base::Task<> NativeCache::InitializeAsync() {
    const bool isValid = co_await Engine::WorkerPool::Current().RunAsync([path = _args.Path] {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        return !error;
    });
    if (!isValid) throw Base::InvalidOperationError("cache " + _args.Path.string() + " is not valid");

    Engine::Caching& caching = Engine::Caching::Current();
    _currentCache = caching.AddCache(_args.Path);
    _currentCache->SetMaxSize(_args.MaxSize);
    caching.SetCurrentCacheForWriting(_currentCache);
}

Base::Task<> NativeCache::DeleteAsync() const {
    const auto cache = _currentCache ? _currentCache : std::make_shared<Engine::BundleCache>(_args.Path);
    return Engine::WorkerPool::Current().RunAsync([cache] { cache->Clear(); });
}

void NativeCache::Dispose() {
    Engine::Caching::Current().RemoveCache(std::exchange(_currentCache, nullptr));
}

}  // namespace Pluvo
