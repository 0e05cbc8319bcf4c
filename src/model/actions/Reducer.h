#pragma once

#include "model/actions/IAction.h"
#include "model/actions/IReducerContext.h"

namespace Borea {

/// Turns a state and an action into the next state, or returns the same instance when nothing changes.
template <class TState>
class IReducer {
public:
    virtual ~IReducer() = default;

    virtual Shared<TState> Reduce(const Shared<TState>& state, const IAction& action,
                                  const IReducerContext& context) const = 0;
};

/// The base of the reducer of one action record. Any other action throws `InvalidCastError`.
template <class TState, ActionRecord TAction>
class Reducer : public IReducer<TState> {
public:
    using Action = TAction;

    Shared<TState> Reduce(const Shared<TState>& state, const IAction& action,
                          const IReducerContext& context) const final {
        return Reduce(state, action.As<TAction>(), context);
    }

    virtual Shared<TState> Reduce(const Shared<TState>& state, const TAction& action,
                                  const IReducerContext& context) const = 0;
};

}  // namespace Borea
