#pragma once

#include "framework/Framework.h"
#include "model/actions/IAction.h"

namespace Borea {

/// Holds an immutable state that only actions change.
template <class T>
class IStore {
public:
    virtual ~IStore() = default;

    /// Keep the pointer, not a reference into it, across any dispatch.
    virtual Shared<T> State() const = 0;

    /// Runs the action's reducer and tells every subscriber before it returns, also from inside a notification.
    virtual void Dispatch(const IAction& action) = 0;

    /// The current state at once, then the state after each dispatch, changed or not.
    virtual Observable<Shared<T>> States() const = 0;

    /// Subscribes a member function of the owner, or any callable, to `States` until the owner ends.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) const {
        return States().Subscribe(owner, std::move(handler));
    }

    /// One slice of the state: at once, and then whenever it no longer `Equals` the last.
    template <class Projection>
    auto Observe(Projection slice) const {
        return States()
            .Select([slice](const Shared<T>& state) { return std::invoke(slice, *state); })
            .DistinctUntilChanged();
    }
};

struct World;

/// A store is shared, since a component may still hold one that the world service has replaced.
using WorldStore = std::shared_ptr<IStore<World>>;

}  // namespace Borea
