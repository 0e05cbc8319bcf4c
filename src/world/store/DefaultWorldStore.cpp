/*
 * Turns each dispatched action into the next world and publishes it. Dispatch finds the reducer by
 * the action's type, hands it the current world and a context, and sends the result to the
 * subscribers. An action without a reducer only leaves a warning.
 */
#include "world/store/DefaultWorldStore.h"

#include "base/Format.h"
#include "framework/params/IParamsService.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "world/store/ReducerContext.h"
#include "world/store/ReducerRegistry.h"

namespace Borea {

DefaultWorldStore::DefaultWorldStore(Shared<World> world, ILoggerService& logger, const ISerializeService& serialize,
                                     IAnalyticsService& analytics, const IParamsService& params,
                                     const IUserService& user)
    : _logger(logger),
      _serialize(serialize),
      _analytics(analytics),
      _world(std::move(world)),
      _latestParams(params.Current<ParamsWrapper>()),
      _latestProps(user.Latest()->Properties<Properties>()) {
    // The callback holds a plain pointer to this store, so the subscription must end before the
    // store does, which the destructor sees to.
    _userSubscription = user.UpdateListener().Subscribe(
        [this](const Shared<IReadOnlyUser>& updated) { _latestProps = updated->Properties<Properties>(); });
}

void DefaultWorldStore::Dispatch(const IAction& action) {
    const IReducer<World>* reducer = ReducerRegistry::All().Find(action.Type());
    if (!reducer) {
        _logger.Warning(Format("[World]: Reducer not found for action type: {0}", action.Type()));
        return;
    }
    const ReducerContext context{_logger, _serialize, _analytics, _latestProps, _latestParams};
    // The reducer finishes before anything is published, so an exception from it reaches the
    // caller with the old world still in place.
    _world.OnNext(reducer->Reduce(State(), action, context));
}

}  // namespace Borea
