/*
 * Carries a task from pending to its one outcome. Coroutines, through their promise, and
 * completion sources both end in `TaskState::Finish`, which fixes the status, drops the guards and
 * resumes the waiters inside the same call. The combinators are races: a completion source is
 * ended by whichever callback comes first, and its guards unhook the others.
 */
#include "base/Task.h"

namespace Base {
namespace {

template <class Kind>
bool Is(const std::exception_ptr& failure) {
    return *failure.__cxa_exception_type() == typeid(Kind);
}

Task<std::exception_ptr> OutcomeOf(Task<> task) {
    // The race succeeds however the task ended, so this await does not throw the task's failure.
    // `Failure` then marks it as observed.
    co_await task.OrCancelledBy({});
    co_return task.Failure();
}

}  // namespace

namespace Detail {

TaskState::~TaskState() {
    if (_status == TaskStatus::Failed && !_observed) Runtime::Current().Report(_failure);
}

bool TaskState::Finish(std::exception_ptr failure) {
    // The status changes before any callback runs, so a guard or waiter that calls back in gets
    // false.
    if (_status != TaskStatus::Pending) return false;
    _failure = std::move(failure);
    _status = !_failure ? TaskStatus::Succeeded : Is<Cancelled>(_failure) ? TaskStatus::Cancelled : TaskStatus::Failed;
    Guards.Clear();
    // During shutdown the waiters are dropped without being resumed.
    if (!Runtime::Current().IsShuttingDown()) _continuations.Invoke();
    _continuations.Clear();
    return true;
}

std::exception_ptr TaskState::Observe() {
    // Asking while the task is pending does not silence a failure that comes later.
    _observed |= _status != TaskStatus::Pending;
    return _failure;
}

TaskAwaiter::~TaskAwaiter() {
    // A waiting frame may be destroyed first; its handle must not be resumed after that.
    _wait.Dispose();
}

void TaskAwaiter::await_suspend(std::coroutine_handle<> waiter) {
    _wait = _state->OnFinished(waiter);
}

void TaskAwaiter::await_resume() const {
    if (const auto failure = _state ? _state->Observe() : nullptr) std::rethrow_exception(failure);
}

PromiseBase::PromiseBase(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state, const Lifetime* owner)
    : _state(std::move(state)),
      _runtime(Runtime::Current()),
      _entry(_runtime.Track(frame)),
      _owner(owner ? owner->weak_from_this().lock() : nullptr) {}

PromiseBase::~PromiseBase() {
    _runtime.Untrack(_entry);
}

void PromiseBase::unhandled_exception() noexcept {
    _failure = std::current_exception();
    // Once the owner has ended, touching a dead object counts as cancellation. With a live owner
    // it stays a failure.
    if (_owner && !_owner->IsAlive() && Is<DeadObjectError>(_failure)) _failure = std::make_exception_ptr(Cancelled());
}

void PromiseBase::Conclude() noexcept {
    // Destroying the frame destroys this promise too, so what is needed afterwards moves to locals
    // first.
    const auto state = std::move(_state);
    auto failure = std::move(_failure);
    _entry->destroy();
    state->Finish(std::move(failure));
}

}  // namespace Detail

void Task<>::Forget() const {
    if (Status() == TaskStatus::Succeeded) return;
    // The state stores this callback, so a shared pointer here would be a cycle that keeps the
    // state alive while pending. A null state counts as succeeded and has returned above.
    OnFinished([state = _state.get()] {
        if (state->Status() == TaskStatus::Failed) Runtime::Current().Report(state->Observe());
    });
}

Subscription Task<>::OnFinished(std::function<void()> callback) const {
    if (!IsCompleted()) return _state->OnFinished(std::move(callback));
    callback();
    return {};
}

Task<std::exception_ptr> Task<>::Settled() const {
    return OutcomeOf(*this);
}

Task<> Task<>::OrCancelledBy(CancellationToken token) const {
    const CompletionSource<> race;
    const auto finish = [race] { race.TrySetResult(); };
    race.Guard(OnFinished(finish));
    race.Guard(token.Register(finish));
    return race.Task();
}

Task<> Task<>::WithCancellation(CancellationToken token) const {
    if (IsCompleted()) return *this;
    const CompletionSource<> race(token);
    // `Observe` gives null after a success, which ends the race with success. If the token wins,
    // this callback is unhooked and the task's own failure stays unobserved.
    race.Guard(OnFinished([race, state = _state.get()] { race.TrySetException(state->Observe()); }));
    return race.Task();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        if (!task.IsCompleted()) co_await task.OrCancelledBy({});
    }
    // Order in the list decides, not time: {cancelled, failed} throws the failure, because
    // cancellations wait for the last loop.
    for (const Task<>& task : tasks) {
        if (task.Status() == TaskStatus::Failed) co_await task;
    }
    for (const Task<>& task : tasks) co_await task;
}

Task<int> WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) throw ArgumentError("there is no task to wait for");
    const CompletionSource<int> race;
    // A finished task calls back at once, so if tasks 1 and 2 have both ended already, the answer
    // is 1.
    for (int i = 0; i < std::ssize(tasks); ++i) race.Guard(tasks[i].OnFinished([race, i] { race.TrySetResult(i); }));
    return race.Task();
}

}  // namespace Base
