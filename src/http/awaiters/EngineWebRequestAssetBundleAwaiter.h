#pragma once

#include "engine/scene/bundles/Hash128.h"
#include "http/awaiters/BaseEngineAwaiter.h"

namespace Engine {
class AssetBundle;
}

namespace Pluvo {

/// Gives an `Engine::AssetBundle` or its `Engine::AssetBundleManifest`; for any other type, none.
class EngineWebRequestAssetBundleAwaiter final : public BaseEngineAwaiter {
public:
    using BaseEngineAwaiter::BaseEngineAwaiter;

private:
    OperationPointer Awake() override;
    std::any Map(const IAsyncOperation& completeOperation) override;

    /// What the bundle is cached under; all zero when it is not to be cached.
    Engine::Hash128 CacheVersion() const;
    OperationPointer LoadManifest(const OperationPointer& sent) const;
    std::shared_ptr<Engine::AssetBundle> MapAssetBundle(const IAsyncOperation& operation) const;

    std::string _currentBundleUrl;
};

}  // namespace Pluvo
