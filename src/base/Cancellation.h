#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "base/Subscription.h"

namespace Base {

namespace Detail {
struct CancellationState;
}

/// Tells a flow that its result is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCancelled() const { return _state != nullptr; }
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Runs the callback on cancellation, or at once if that has happened.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Cancels its token. Copies share it; dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled with any of the tokens.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }

    /// Every wait on the token resumes before this returns.
    void Cancel() const;

    /// Cancels the flow that has the token, and returns a fresh token for the flow that replaces it.
    CancellationToken Restart();

private:
    CancellationToken _token;
};

}  // namespace Base
