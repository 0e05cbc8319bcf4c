#include "base/Cancellation.h"

#include "base/CallbackList.h"
#include "base/Errors.h"

namespace Base {

struct Detail::CancellationState {
    void Cancel() {
        if (std::exchange(Requested, true)) return;
        Callbacks.Invoke();
        Callbacks.Clear();
    }

    bool Requested = false;
    CallbackList<> Callbacks;
    SubscriptionGroup Links;
};

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->Requested;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw Cancelled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (!_state->Requested) return _state->Callbacks.Add(std::move(callback));
    callback();
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    const auto cancel = [weak = std::weak_ptr(linked._token._state)] {
        if (const auto state = weak.lock()) state->Cancel();
    };
    for (const CancellationToken& token : tokens) linked._token._state->Links.Add(token.Register(cancel));
    return linked;
}

void CancellationSource::Cancel() const {
    // A resumed flow may replace this source.
    const auto state = _token._state;
    state->Cancel();
}

CancellationToken CancellationSource::Restart() {
    const CancellationSource next;
    std::exchange(*this, next).Cancel();
    return next.Token();
}

}  // namespace Base
