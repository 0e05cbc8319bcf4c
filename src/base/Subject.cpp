#include "base/Subject.h"

namespace Base::Detail {

Subscription Hub::Attach(RawObserver observer) {
    ThrowIfDisposed();
    const auto keepAlive = shared_from_this();
    if (_stopped) {
        Guarded([&] {
            Replay(observer);
            Conclude(observer);
        });
        return {};
    }
    const Subscription subscription = _observers.Add(std::move(observer));
    _observers.VisitNewest([this](RawObserver& added) { Replay(added); });
    return subscription;
}

void Hub::Push(Value value, bool replayable) {
    ThrowIfDisposed();
    if (_stopped) return;
    const auto keepAlive = shared_from_this();
    const bool keepsLast = _memory == Memory::Last || _memory == Memory::LastChange;
    if (keepsLast) _values.clear();
    if (_memory != Memory::Nothing) _values.push_back(value);
    _replayable = replayable;

    _observers.Visit([&](RawObserver& observer) {
        if (keepsLast && value != _values.back()) {
            // A nested push has already told everyone the newer value.
            if (_memory == Memory::LastChange) return;
            value = _values.back();
        }
        observer.OnNext(value.get());
    });
}

void Hub::Stop(std::exception_ptr failure) {
    ThrowIfDisposed();
    if (std::exchange(_stopped, true)) return;
    const auto keepAlive = shared_from_this();
    _failure = std::move(failure);
    _observers.Visit([this](RawObserver& observer) { Conclude(observer); });
    _observers.Clear();
}

void Hub::Dispose() {
    _disposed = true;
    _observers.Clear();
}

void Hub::ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedError("the subject has been disposed");
}

void Hub::Replay(RawObserver& observer) const {
    if (!_replayable) return;
    // A copy, since the observer may push.
    for (const Value& value : std::vector(_values)) observer.OnNext(value.get());
}

void Hub::Conclude(RawObserver& observer) const {
    if (observer.OnEnd) {
        observer.OnEnd(_failure);
    } else if (_failure) {
        std::rethrow_exception(_failure);
    }
}

}  // namespace Base::Detail
