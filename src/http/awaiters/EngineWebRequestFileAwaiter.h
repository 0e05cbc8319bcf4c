#pragma once

#include "http/awaiters/BaseEngineAwaiter.h"

namespace Pluvo {

/// Refuses downloads into a file, which the library does not support.
class EngineWebRequestFileAwaiter final : public BaseEngineAwaiter {
public:
    using BaseEngineAwaiter::BaseEngineAwaiter;

private:
    [[noreturn]] static void Refuse() { throw Base::NotSupportedError("downloading into a file is not supported"); }

    OperationPointer Awake() override { Refuse(); }
    std::any Map(const IAsyncOperation&) override { Refuse(); }
};

}  // namespace Pluvo
