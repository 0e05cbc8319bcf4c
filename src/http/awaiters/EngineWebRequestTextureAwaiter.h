/*
 * Starts a texture download and turns the completed request into its result, on top of the shared
 * awaiter base.
 */
#pragma once

#include "http/awaiters/BaseEngineAwaiter.h"

namespace Pluvo {

/// Gives an `Engine::DownloadedTexture`.
class EngineWebRequestTextureAwaiter final : public BaseEngineAwaiter {
public:
    using BaseEngineAwaiter::BaseEngineAwaiter;

private:
    OperationPointer Awake() override;
    std::any Map(const IAsyncOperation& completeOperation) override;
};

}  // namespace Pluvo
