#pragma once

#include <any>
#include <functional>
#include <memory>

#include "base/Subscription.h"

namespace Pluvo {

/// One step of a request. Main thread only.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;

    /// Completion is not replayed, so look at `Done` first. Disposing the subscription removes the listener.
    virtual Base::Subscription OnComplete(std::function<void()> listener) = 0;

    /// Empty until done, and for some operations for ever.
    virtual const std::any& Result() const = 0;
    virtual bool Done() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

using OperationPointer = std::shared_ptr<IAsyncOperation>;

}  // namespace Pluvo
