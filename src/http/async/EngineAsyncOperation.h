#pragma once

#include "base/Task.h"
#include "http/async/MutableAsyncOperation.h"

namespace Engine {
class WebRequest;
}

namespace Pluvo {

using WebRequestPointer = std::shared_ptr<Engine::WebRequest>;

/// Work of the engine, seen as an operation.
class EngineAsyncOperation final : public MutableAsyncOperation {
public:
    /// The sending of a web request, which is also the result.
    EngineAsyncOperation(WebRequestPointer request, const Base::Task<>& send);

    /// The loading of an asset, which is the result. A load that fails or finds nothing has none.
    template <class Asset>
    explicit EngineAsyncOperation(const Base::Task<Asset>& load) {
        load.OnFinished([this, load] { Complete(!load.Failure() && load.Result() ? load.Result() : std::any()); })
            .AddTo(_wait);
    }

    float Progress() const override;

private:
    WebRequestPointer _request;
    Base::SubscriptionGroup _wait;
};

}  // namespace Pluvo
