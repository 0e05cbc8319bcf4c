#pragma once

#include "base/Subject.h"
#include "framework/context/IContext.h"
#include "world/store/IStore.h"

namespace Borea {

struct ParamsWrapper;
struct Properties;

/// Holds one world and runs the reducers on it. A reducer that throws leaves the world as it was.
class DefaultWorldStore final : public IStore<World> {
public:
    /// The configuration is read once, here; the user's properties are followed.
    DefaultWorldStore(Shared<World> world, ILoggerService& logger, const ISerializeService& serialize,
                      IAnalyticsService& analytics, const IParamsService& params, const IUserService& user);
    ~DefaultWorldStore() override { Dispose(); }

    Shared<World> State() const override { return _world.Value(); }
    void Dispatch(const IAction& action) override;
    Observable<Shared<World>> States() const override { return _world; }

    /// Stops following the user. Dispatching goes on with the properties last seen.
    void Dispose() { _userSubscription.Dispose(); }

private:
    ILoggerService& _logger;
    const ISerializeService& _serialize;
    IAnalyticsService& _analytics;
    BehaviorSubject<Shared<World>> _world;
    Shared<ParamsWrapper> _latestParams;
    Shared<Properties> _latestProps;
    Subscription _userSubscription;
};

}  // namespace Borea
