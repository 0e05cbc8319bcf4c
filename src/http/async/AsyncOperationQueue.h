#pragma once

#include <deque>

#include "http/async/MutableAsyncOperation.h"

namespace Pluvo {

/// Runs steps one after another, starting at once, and ends with the last one's result. A step whose operation is
/// done at once is skipped over: the next step and the queue's result see the operation before it.
class AsyncOperationQueue final : public MutableAsyncOperation {
public:
    /// Is handed the operation before it, or null.
    using Step = std::function<OperationPointer(const OperationPointer& previous)>;

    explicit AsyncOperationQueue(std::deque<Step> steps);

    float Progress() const override { return _currentOperation ? _currentOperation->Progress() : 1.0f; }

private:
    void RunNext();

    std::deque<Step> _steps;
    OperationPointer _currentOperation;
    Base::SubscriptionGroup _wait;
};

}  // namespace Pluvo
