#pragma once

#include <memory>
#include <vector>

#include "base/CallbackList.h"
#include "base/Observable.h"

namespace Base {

namespace Detail {

/// The subscribers and remembered values of a subject of any type.
class Hub final : public Stream, public std::enable_shared_from_this<Hub> {
public:
    using Value = std::shared_ptr<const void>;

    enum class Memory { Nothing, Last, LastChange, Everything };

    explicit Hub(Memory memory) : _memory(memory) {}

    Subscription Attach(RawObserver observer) override;
    void Push(Value value, bool replayable = true);
    void Stop(std::exception_ptr failure);
    void Dispose();

    const void* Last() const { return _values.back().get(); }

private:
    void ThrowIfDisposed() const;
    void Replay(RawObserver& observer) const;
    void Conclude(RawObserver& observer) const;

    Memory _memory;
    std::vector<Value> _values;
    bool _replayable = true;
    bool _stopped = false;
    bool _disposed = false;
    std::exception_ptr _failure;
    CallbackList<RawObserver> _observers;
};

template <class T>
class SubjectBase : public Observable<T> {
public:
    SubjectBase(const SubjectBase&) = delete;

    void OnError(std::exception_ptr error) {
        if (!error) throw ArgumentError("error");
        State().Stop(std::move(error));
    }
    void OnCompleted() { State().Stop(nullptr); }

    /// Drops the subscribers without a word. Any later use throws.
    void Dispose() { State().Dispose(); }

protected:
    explicit SubjectBase(Hub::Memory memory) : Observable<T>(std::make_shared<Hub>(memory)) {}

    Hub& State() const { return static_cast<Hub&>(*this->_stream); }
    void Push(T value, bool replayable = true) {
        State().Push(std::make_shared<const T>(std::move(value)), replayable);
    }
};

}  // namespace Detail

/// A stream that its owner pushes values into. Hand it out as an `Observable`.
template <class T = Unit>
class Subject : public Detail::SubjectBase<T> {
public:
    Subject() : Detail::SubjectBase<T>(Detail::Hub::Memory::Nothing) {}
    void OnNext(T value = {}) { this->Push(std::move(value)); }
};

/// Always has a value, which each new subscriber gets at once. After a push from inside a push, the subscribers that
/// the outer one had not reached get the current value, never the older one.
template <class T>
class BehaviorSubject : public Detail::SubjectBase<T> {
public:
    explicit BehaviorSubject(T value = {}) : Detail::SubjectBase<T>(Detail::Hub::Memory::Last) {
        OnNext(std::move(value));
    }
    T Value() const { return this->Cast(this->State().Last()); }
    void OnNext(T value) { this->Push(std::move(value)); }
};

/// Like `BehaviorSubject`, but starts without a value and does not replay an absent record. Main thread only.
template <class T>
class BufferSubjectUnsafe : public Detail::SubjectBase<T> {
public:
    BufferSubjectUnsafe() : Detail::SubjectBase<T>(Detail::Hub::Memory::Last) {}
    void OnNext(T value) {
        bool present = true;
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) present = static_cast<bool>(value);
        this->Push(std::move(value), present);
    }
};

/// Gives each new subscriber every value so far.
template <class T = Unit>
class ReplaySubject : public Detail::SubjectBase<T> {
public:
    ReplaySubject() : Detail::SubjectBase<T>(Detail::Hub::Memory::Everything) {}
    void OnNext(T value = {}) { this->Push(std::move(value)); }
};

/// A value that tells when it changes, as `Equals` sees it. A new subscriber gets the current value at once.
template <class T>
class ReactiveProperty : public Detail::SubjectBase<T> {
public:
    explicit ReactiveProperty(T value = {}) : Detail::SubjectBase<T>(Detail::Hub::Memory::LastChange) {
        this->Push(std::move(value));
    }

    T Value() const { return this->Cast(this->State().Last()); }

    /// An equal value is dropped: the property keeps the instance it had.
    void SetValue(T value) {
        if (!Equals(this->Cast(this->State().Last()), value)) this->Push(std::move(value));
    }

    void SetValueAndForceNotify(T value) { this->Push(std::move(value)); }
};

}  // namespace Base
