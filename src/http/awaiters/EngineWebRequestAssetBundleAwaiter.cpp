/*
 * Downloads an asset bundle and, if the chain asks for it, loads its manifest as a second step.
 * `Awake` fixes the bundle's URL, which is then the key for both releasing and retaining it in the
 * shared `AssetBundlePool`. `Map` picks the value by the requested result type. The disk cache of
 * the base class is not used here, as the work starts with `Send`.
 */
#include "http/awaiters/EngineWebRequestAssetBundleAwaiter.h"

#include "engine/platform/web/WebRequest.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "engine/scene/bundles/AssetBundleManifest.h"
#include "engine/scene/bundles/DownloadHandlerAssetBundle.h"
#include "http/Context.h"
#include "http/async/AsyncExtensions.h"
#include "http/async/AsyncOperationQueue.h"
#include "http/caches/AssetBundlePool.h"
#include "http/caches/NativeCache.h"
#include "http/requests/InternalHeaders.h"
#include "http/utils/ValueType.h"

namespace Pluvo {

OperationPointer EngineWebRequestAssetBundleAwaiter::Awake() {
    const auto crc = FetchHeader<std::uint32_t>(InternalHeaders::AssetBundleCrc);
    _currentBundleUrl = RequestExtensions::ResolveUrl(InputRequest());
    // The handler needs the URL and cache version at construction, so both are worked out first.
    CreateWebRequest(std::make_unique<Engine::DownloadHandlerAssetBundle>(_currentBundleUrl, CacheVersion(), crc));

    // Gives up the pool's hold on an earlier bundle from this URL before the new download starts.
    AssetBundlePool::Instance().Release(_currentBundleUrl, Context());
    if (!FetchHeader<bool>(InternalHeaders::AssetBundleLoadManifest)) return Send();
    return std::make_shared<AsyncOperationQueue>(
        std::deque<AsyncOperationQueue::Step>{[this](const OperationPointer&) { return Send(); },
                                              [this](const OperationPointer& sent) { return LoadManifest(sent); }});
}

std::any EngineWebRequestAssetBundleAwaiter::Map(const IAsyncOperation& completeOperation) {
    using ManifestPointer = Base::Shared<Engine::AssetBundleManifest>;
    if (ResultType().Is<std::shared_ptr<Engine::AssetBundle>>()) {
        if (auto bundle = MapAssetBundle(completeOperation)) return bundle;
    } else if (ResultType().Is<ManifestPointer>()) {
        // If no manifest was loaded, the operation may still hold the web request; `UnsafeResult`
        // turns that into none instead of throwing.
        if (auto manifest = AsyncExtensions::UnsafeResult<ManifestPointer>(&completeOperation)) return manifest;
    }
    return {};
}

// A valid hash wins, even if the native cache is not enabled. Otherwise a version of 3 is used as
// it is, and a version of 0 is replaced by the native cache's own, say 7, when the context has
// one.
Engine::Hash128 EngineWebRequestAssetBundleAwaiter::CacheVersion() const {
    if (const auto hash = FetchHeader<Engine::Hash128>(InternalHeaders::AssetBundleHash); hash.IsValid()) return hash;
    if (!FetchHeader<bool>(InternalHeaders::NativeCacheEnabled)) return {};
    auto version = FetchHeader<std::uint32_t>(InternalHeaders::AssetBundleVersion);
    if (version == 0 && Context().NativeCache()) version = Context().NativeCache()->Version();
    return Engine::Hash128::FromVersion(version);
}

OperationPointer EngineWebRequestAssetBundleAwaiter::LoadManifest(const OperationPointer& sent) const {
    // Without a bundle the queue ends with the web request, whose failure then reaches the caller.
    const auto bundle = MapAssetBundle(*sent);
    return bundle ? std::make_shared<EngineAsyncOperation>(bundle->LoadManifestAsync()) : sent;
}

std::shared_ptr<Engine::AssetBundle> EngineWebRequestAssetBundleAwaiter::MapAssetBundle(
    const IAsyncOperation& operation) const {
    // A result of another type, such as a loaded manifest, throws here.
    const auto webRequest = AsyncExtensions::SafeResult<WebRequestPointer>(operation);
    auto* handler = webRequest ? dynamic_cast<Engine::DownloadHandlerAssetBundle*>(webRequest->Handler()) : nullptr;
    auto bundle = handler ? handler->Bundle() : nullptr;
    // Each successful call retains the bundle. On the manifest path `LoadManifest` makes that call
    // and `Map` does not repeat it.
    if (bundle) AssetBundlePool::Instance().Retain(_currentBundleUrl, bundle->Name(), Context());
    return bundle;
}

}  // namespace Pluvo
