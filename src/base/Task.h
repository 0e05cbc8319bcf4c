#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/CallbackList.h"
#include "base/Cancellation.h"
#include "base/Errors.h"
#include "base/Lifetime.h"

namespace Base {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

template <class T = void>
class Task;

namespace Detail {

/// What a task, its copies and its producer share.
class TaskState {
public:
    TaskState() = default;
    /// Logs a failure that nobody looked at.
    virtual ~TaskState();

    TaskStatus Status() const { return _status; }

    /// Ends with success when there is no failure, and resumes the waiters. False if it had ended.
    /// The caller keeps the state alive meanwhile.
    bool Finish(std::exception_ptr failure);

    Subscription OnFinished(std::function<void()> continuation) { return _continuations.Add(std::move(continuation)); }

    /// The failure or cancellation, if any, which the caller now answers for.
    std::exception_ptr Observe();

    /// Ended when the task ends: the registrations that could still have ended it.
    SubscriptionGroup Guards;

private:
    TaskStatus _status = TaskStatus::Pending;
    bool _observed = false;
    std::exception_ptr _failure;
    CallbackList<> _continuations;
};

template <class T>
struct ValueState final : TaskState {
    std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    ~TaskAwaiter();

    bool await_ready() const { return !_state || _state->Status() != TaskStatus::Pending; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

protected:
    std::shared_ptr<TaskState> _state;

private:
    Subscription _wait;
};

template <class T>
struct ValueAwaiter : TaskAwaiter {
    using TaskAwaiter::TaskAwaiter;

    T await_resume() const {
        TaskAwaiter::await_resume();
        return *static_cast<ValueState<T>&>(*_state).Value;
    }
};

class PromiseBase {
public:
    /// Frees the frame before the waiters resume, so that they see its clean-up done.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise.Conclude(); }
        void await_resume() const noexcept {}

        PromiseBase& Promise;
    };

    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept;

protected:
    PromiseBase(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state, const Lifetime* owner);

    std::shared_ptr<TaskState> _state;

private:
    void Conclude() noexcept;

    Runtime& _runtime;
    Runtime::CoroutineList::iterator _entry;
    std::shared_ptr<const Lifetime> _owner;
    std::exception_ptr _failure;
};

template <class T>
struct Returns : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<ValueState<T>&>(*_state).Value.emplace(std::move(value)); }
};

template <>
struct Returns<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
class Promise final : public Returns<T> {
public:
    Promise() : Promise(nullptr) {}
    /// Chosen for a member coroutine of a `Lifetime`, and for a function whose first argument is one.
    Promise(const Lifetime& owner, const auto&...) : Promise(&owner) {}

    Task<T> get_return_object() { return Task<T>(this->_state); }

private:
    explicit Promise(const Lifetime* owner)
        : Returns<T>(std::coroutine_handle<Promise>::from_promise(*this), std::make_shared<StateOf<T>>(), owner) {}
};

}  // namespace Detail

/// Work that may have to wait. A coroutine starts at once, awaiting a finished task does not yield, and waiters resume
/// inside the call that ends the task. Copies share the outcome, and any number may await it.
/// Coroutines take their arguments by value and are never capturing lambdas.
template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = Detail::Promise<void>;

    /// A task that has succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    static Task Completed() { return {}; }

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    /// The failure or cancellation of a finished task, if any. Once asked for, it is not logged.
    std::exception_ptr Failure() const { return _state ? _state->Observe() : nullptr; }

    /// Lets the flow run on with nobody waiting. Its failure is logged; its cancellation is silent.
    void Forget() const;

    /// Runs the callback when the task ends in any way, or at once if it has.
    Subscription OnFinished(std::function<void()> callback) const;

    /// Gives the failure or cancellation instead of throwing it, for steps that must await while handling one.
    Task<std::exception_ptr> Settled() const;

    /// Succeeds when the task ends in any way or the token is cancelled.
    Task OrCancelledBy(CancellationToken token) const;

    /// Ends as the task does, or cancelled when the token is first. The task itself runs on.
    Task WithCancellation(CancellationToken token) const;

    Detail::TaskAwaiter operator co_await() const { return Detail::TaskAwaiter(_state); }

protected:
    std::shared_ptr<Detail::TaskState> _state;
};

/// A task with a result. It can stand wherever a plain task is wanted.
template <class T>
class [[nodiscard]] Task : public Task<void> {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskState> state) : Task<void>(std::move(state)) {}

    static Task FromResult(T value) { co_return std::move(value); }

    /// The result of a finished task. Throws its failure.
    T Result() const {
        if (!IsCompleted()) throw InvalidOperationError("the task has not finished");
        return operator co_await().await_resume();
    }

    /// Ends as the task does, or cancelled when the token is first. The task itself runs on.
    Task OrCancelledBy(CancellationToken token) const { return ResultAfter(WithCancellation(token), *this); }

    Detail::ValueAwaiter<T> operator co_await() const { return Detail::ValueAwaiter<T>(_state); }

private:
    static Task ResultAfter(Task<> race, Task task) {
        co_await race;
        co_return task.Result();
    }
};

/// The producing end of a task that is not a coroutine. Copies share it. Each `TrySet` resumes the waiters before it
/// returns, and answers false when the task had already ended.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;

    /// Cancelled with the token.
    explicit CompletionSource(const CancellationToken& token) {
        if (token.CanBeCancelled()) Guard(token.Register([source = *this] { source.TrySetCancelled(); }));
    }

    /// Cancelled when the owner ends. A component's sources are made this way, so that nobody waits on it for ever.
    explicit CompletionSource(Lifetime* owner) : CompletionSource(owner->DestroyToken()) {}

    Base::Task<T> Task() const { return Base::Task<T>(_state); }
    bool IsCompleted() const { return _state->Status() != TaskStatus::Pending; }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return Finish(nullptr);
    }

    template <class Value = T>
    bool TrySetResult(Value&& value) const {
        if (IsCompleted()) return false;
        _state->Value.emplace(std::forward<Value>(value));
        return Finish(nullptr);
    }

    bool TrySetException(std::exception_ptr failure) const { return Finish(std::move(failure)); }
    bool TrySetCancelled() const { return Finish(std::make_exception_ptr(Cancelled())); }

    /// Ends the subscription when the task ends, before the waiters resume.
    void Guard(const Subscription& subscription) const {
        IsCompleted() ? subscription.Dispose() : _state->Guards.Add(subscription);
    }

private:
    bool Finish(std::exception_ptr failure) const {
        // A resumed waiter may replace this source.
        const auto state = _state;
        return state->Finish(std::move(failure));
    }

    std::shared_ptr<Detail::StateOf<T>> _state = std::make_shared<Detail::StateOf<T>>();
};

/// Waits for every task, then throws the first failure, or else the first cancellation.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Gives the position of the first task to end, however it ended. The others run on.
Task<int> WhenAny(const std::vector<Task<>>& tasks);

}  // namespace Base
