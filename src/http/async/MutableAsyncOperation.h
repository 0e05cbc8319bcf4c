#pragma once

#include "base/CallbackList.h"
#include "http/async/IAsyncOperation.h"

namespace Pluvo {

/// An operation that its owner completes.
class MutableAsyncOperation : public IAsyncOperation {
public:
    Base::Subscription OnComplete(std::function<void()> listener) final { return _listeners->Add(std::move(listener)); }
    const std::any& Result() const final { return _result; }
    bool Done() const final { return _done; }
    float Progress() const override { return _done ? 1.0f : 0.0f; }

    /// Sets the result and calls the listeners, which may destroy the operation.
    void Complete(std::any result = {}) {
        _result = std::move(result);
        _done = true;
        std::shared_ptr(_listeners)->Invoke();
    }

private:
    std::shared_ptr<Base::CallbackList<>> _listeners = std::make_shared<Base::CallbackList<>>();
    std::any _result;
    bool _done = false;
};

/// An operation that is done from the start.
class CompleteAsyncOperation final : public MutableAsyncOperation {
public:
    explicit CompleteAsyncOperation(std::any result = {}, std::function<void()> callback = {}) {
        if (callback) OnComplete(std::move(callback));
        Complete(std::move(result));
    }
};

}  // namespace Pluvo
