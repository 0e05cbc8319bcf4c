#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "base/Lifetime.h"
#include "base/Shared.h"
#include "base/Subscription.h"
#include "base/Task.h"

namespace Base {

/// The value of a stream that only tells that something happened.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

/// The receiving end of a stream. `OnEnd` may be empty; it gets no failure when the stream completed.
/// Values travel as addresses so that the machinery is compiled once, not once for each type.
struct RawObserver {
    std::function<void(const void*)> OnNext;
    std::function<void(std::exception_ptr)> OnEnd;
};

namespace Detail {

class Stream {
public:
    virtual ~Stream() = default;
    virtual Subscription Attach(RawObserver observer) = 0;
};

using StreamPointer = std::shared_ptr<Stream>;

StreamPointer MakeStream(std::function<Subscription(RawObserver)> attach);
StreamPointer TakeFrom(StreamPointer stream, int count);
Subscription AttachFor(Lifetime& owner, Stream& stream, std::function<void(const void*)> onNext);

/// Calls a handler with the leading arguments, and with the value if it takes one. A task it returns runs on.
template <class T, class Handler, class... Leading>
void Handle(Handler& handler, const T& value, Leading... leading) {
    if constexpr (!std::is_invocable_v<Handler&, Leading..., const T&>) {
        if constexpr (std::is_convertible_v<std::invoke_result_t<Handler&, Leading...>, Task<>>) {
            std::invoke(handler, leading...).Forget();
        } else {
            std::invoke(handler, leading...);
        }
    } else if constexpr (std::is_convertible_v<std::invoke_result_t<Handler&, Leading..., const T&>, Task<>>) {
        std::invoke(handler, leading..., value).Forget();
    } else {
        std::invoke(handler, leading..., value);
    }
}

}  // namespace Detail

/// A synchronous stream of values. Subscribers may come, go and push during a push; one that throws is logged and the
/// others still hear. A handler takes the value or nothing, and may return a task, which then runs on by itself.
template <class T = Unit>
class Observable {
public:
    explicit Observable(Detail::StreamPointer stream) : _stream(std::move(stream)) {}

    /// A stream that runs `attach` for each subscriber.
    static Observable Create(std::function<Subscription(RawObserver)> attach) {
        return Observable(Detail::MakeStream(std::move(attach)));
    }

    /// A stream that never says anything.
    static Observable Never() {
        return Create([](const RawObserver&) { return Subscription::Create([] {}); });
    }

    /// Subscribes a member function of the owner, or any callable, until the owner ends.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) const {
        return Detail::AttachFor(*owner, *_stream, [=](const void* value) mutable {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                Detail::Handle(handler, Cast(value), owner);
            } else {
                (void)owner;
                Detail::Handle(handler, Cast(value));
            }
        });
    }

    /// Subscribes without an owner: the caller ends it.
    template <class Handler, class OnEnd = std::nullptr_t>
        requires(!std::is_pointer_v<Handler>)
    [[nodiscard]] Subscription Subscribe(Handler handler, OnEnd onEnd = nullptr) const {
        return Attach(
            {[handler](const void* value) mutable { Detail::Handle(handler, Cast(value)); }, std::move(onEnd)});
    }

    [[nodiscard]] Subscription Attach(RawObserver observer) const { return _stream->Attach(std::move(observer)); }

    template <class Predicate>
    Observable Where(Predicate accepts) const {
        return Through<T>([accepts](const T& value, const auto& next) mutable {
            if (std::invoke(accepts, value)) next(&value);
        });
    }

    template <class Projection, class Result = std::decay_t<std::invoke_result_t<Projection&, const T&>>>
    Observable<Result> Select(Projection project) const {
        return Through<Result>([project](const T& value, const auto& next) mutable {
            const Result result = std::invoke(project, value);
            next(&result);
        });
    }

    /// Drops a value that `Equals` the one before.
    Observable DistinctUntilChanged() const {
        return Through<T>([last = std::optional<T>()](const T& value, const auto& next) mutable {
            if (last && Equals(*last, value)) return;
            last = value;
            next(&value);
        });
    }

    Observable Skip(int count) const {
        return Where([count](const T&) mutable { return count == 0 || (--count, false); });
    }

    Observable Take(int count) const { return Observable(Detail::TakeFrom(_stream, count)); }

    /// Gives each subscriber the value at once, inside its call to `Subscribe`.
    Observable StartWith(T first) const {
        return Create([stream = _stream, first](RawObserver observer) {
            Guarded([&] { observer.OnNext(&first); });
            return stream->Attach(std::move(observer));
        });
    }

    /// The next value, a replayed one included. Cancelled by the token, or when the stream completes without one.
    Task<T> FirstAsync(const CancellationToken& token = {}) const {
        const CompletionSource<T> first(token);
        first.Guard(Subscribe([first](const T& value) { first.TrySetResult(value); },
                              [first](std::exception_ptr failure) {
                                  failure ? first.TrySetException(failure) : first.TrySetCancelled();
                              }));
        return first.Task();
    }

protected:
    static const T& Cast(const void* value) { return *static_cast<const T*>(value); }

    Detail::StreamPointer _stream;

private:
    /// Passes every value through a step, of which each subscriber gets a fresh copy.
    template <class Result, class Step>
    Observable<Result> Through(Step step) const {
        return Observable<Result>::Create([stream = _stream, step](RawObserver observer) {
            observer.OnNext = [own = step, next = std::move(observer.OnNext)](const void* value) mutable {
                own(Cast(value), next);
            };
            return stream->Attach(std::move(observer));
        });
    }
};

}  // namespace Base
