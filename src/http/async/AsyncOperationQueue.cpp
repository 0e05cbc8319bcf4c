/*
 * Feeds each step the last operation that had to be waited for, and completes once no steps are
 * left.
 */
#include "http/async/AsyncOperationQueue.h"

namespace Pluvo {

AsyncOperationQueue::AsyncOperationQueue(std::deque<Step> steps) : _steps(std::move(steps)) {
    RunNext();
}

void AsyncOperationQueue::RunNext() {
    while (!_steps.empty()) {
        const Step step = std::move(_steps.front());
        _steps.pop_front();
        OperationPointer operation = step(_currentOperation);
        if (operation->Done()) continue;

        // The listener holds a bare `this`; `_wait` ends the subscription when the queue is
        // destroyed.
        operation->OnComplete([this] { RunNext(); }).AddTo(_wait);
        _currentOperation = std::move(operation);
        return;
    }
    // Must stay last, since a listener may destroy the queue.
    Complete(_currentOperation ? _currentOperation->Result() : std::any());
}

}  // namespace Pluvo
