#pragma once

#include "http/awaiters/IAwaiter.h"
#include "http/requests/InternalHeaders.h"
#include "http/requests/RequestExtensions.h"

namespace Pluvo {

/// Gives the value of a `Complete` link. Decorators have no effect on it.
class CompleteAwaiter final : public IAwaiter {
public:
    CompleteAwaiter(RequestPointer request, const ValueType& /*resultType*/) : _request(std::move(request)) {}

    bool IsCompleted() override { return true; }

    void OnCompleted(std::function<void()> continuation) override {
        if (continuation) continuation();
    }

    std::any GetResult() override {
        return RequestExtensions::FetchHeader<std::any>(RequestExtensions::ResolveHeaders(*_request),
                                                        InternalHeaders::CompletedResult);
    }

private:
    RequestPointer _request;
};

}  // namespace Pluvo
