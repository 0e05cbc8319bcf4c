#pragma once

#include <memory>
#include <optional>

#include "base/Cancellation.h"
#include "base/Subscription.h"

namespace Base {

/// The base of whatever owns subscriptions, timers and flows: scene objects, components, services.
/// When one is held by a shared pointer, its member coroutines keep its memory until they finish.
class Lifetime : public std::enable_shared_from_this<Lifetime> {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    virtual ~Lifetime() { End(); }

    bool IsAlive() const { return _alive; }

    /// Ends the subscription when this ends, or at once if it has.
    void Own(const Subscription& subscription);

    /// Cancelled when this ends.
    CancellationToken DestroyToken();

protected:
    void End();

private:
    bool _alive = true;
    SubscriptionGroup _owned;
    std::optional<CancellationSource> _ending;
};

}  // namespace Base
