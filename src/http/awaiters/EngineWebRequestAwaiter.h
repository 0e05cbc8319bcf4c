#pragma once

#include "http/awaiters/BaseEngineAwaiter.h"

namespace Pluvo {

/// Downloads into a buffer and leaves the value to the chain's result mapper.
class EngineWebRequestAwaiter final : public BaseEngineAwaiter {
public:
    using BaseEngineAwaiter::BaseEngineAwaiter;

private:
    OperationPointer Awake() override;
    std::any Map(const IAsyncOperation& completeOperation) override;
};

}  // namespace Pluvo
