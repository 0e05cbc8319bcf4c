/*
 * Runs the trader's offers and the train's rides. The trader is edited as one record, and starting
 * a trade also takes its price from the player in the same new world. The train goes through a
 * cycle: it must be unlocked first, a ride can start only when none is running, and finishing it
 * makes room for the next. Apart from the unlocking, the train's reducers leave the world as it is
 * when there is no train.
 */
#include "model/actions/SideActivityActions.h"
#include "world/reducers/Inventories.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

Shared<World> UpdateTraderReducer(const Shared<World>& world, const TraderUpdated& action, const IReducerContext&) {
    return With(world, &World::Trader, action.Trader);
}

/// Starts a trade and pays its price, without checking that the player has it.
Shared<World> AddTraderItemReducer(const Shared<World>& world, const TraderItemAdded& action,
                                   const IReducerContext& context) {
    // With no trader in the world the trade starts from a blank one, which is then stored.
    Trader::Builder trader{OrBlank(world->Trader)};
    // This check comes before the spending, so a repeated start is not paid for twice.
    if (Any(trader.ActiveItems, HasId(action.TradeItem->Id))) {
        return Skip(world, context, "[AddTraderItemReducer]: Item already exists: {0}. Skip.", action.TradeItem->Id);
    }
    trader.ActiveItems = trader.ActiveItems.With(action.TradeItem);
    // Two different ids are kept: the running trade goes by that of the trade item, while the list
    // of traded ids records that of the offer. Removing the trade item later leaves the offer's id
    // in the list.
    trader.TradedIds = trader.TradedIds.With(action.TraderValue->Id);

    World::Builder next{*world};
    Spend(next, action.TraderValue->RequiredCollectables, ResourceSourceType::Trader, context);
    next.Trader = trader.Build();
    return next.Build();
}

Shared<World> UpdateTraderItemReducer(const Shared<World>& world, const TraderItemUpdated& action,
                                      const IReducerContext&) {
    return UpdateField(world, &World::Trader, &Trader::ActiveItems,
                       Replacing(OrBlank(world->Trader).ActiveItems, action.TradeItem));
}

/// The start time must match as well as the id.
Shared<World> RemoveTraderItemReducer(const Shared<World>& world, const TraderItemRemoved& action,
                                      const IReducerContext&) {
    const auto isEqual = [&](const Shared<TradeItem>& item) { return Equals(item, action.TradeItem); };
    return UpdateField(world, &World::Trader, &Trader::ActiveItems,
                       WithoutFirst(OrBlank(world->Trader).ActiveItems, isEqual));
}

Shared<World> NoTrain(const Shared<World>& world, const IReducerContext& context, std::string_view reducer) {
    context.Logger().Error(Format("[{0}]: No train exists", reducer));
    return world;
}

Shared<World> TrainRidesUnlockReducer(const Shared<World>& world, const TrainRidesUnlock&,
                                      const IReducerContext& context) {
    // A second unlock keeps the existing train, and with it the ride index and a running ride.
    if (!world->Train) return With(world, &World::Train, Share(Train{}));
    context.Logger().Verbose("[TrainRide]: Already opened");
    return world;
}

Shared<World> TrainRideStartedReducer(const Shared<World>& world, const TrainRideStarted& action,
                                      const IReducerContext& context) {
    if (!world->Train) return NoTrain(world, context, "TrainRideStartedReducer");
    // A running ride is never overwritten by a new start. It has to be finished first, or changed
    // through an update.
    if (world->Train->TrainRide) {
        return Skip(world, context, "[TrainRideStartedReducer]: TrainRide {0} is already started. Skipping...",
                    action.Id);
    }
    // The start time is read from the clock while the action is reduced and does not come from the
    // action.
    const TrainRideItem ride{action.CollectablesToReceive, DateTime::Now(), action.Id};
    return UpdateField(world, &World::Train, &Train::TrainRide, Share(ride));
}

Shared<World> TrainRideUpdatedReducer(const Shared<World>& world, const TrainRideUpdated& action,
                                      const IReducerContext&) {
    return world->Train ? UpdateField(world, &World::Train, &Train::TrainRide, action.TrainRide) : world;
}

Shared<World> TrainRideFinishedReducer(const Shared<World>& world, const TrainRideFinished&,
                                       const IReducerContext& context) {
    if (!world->Train) return NoTrain(world, context, "TrainRideFinishedReducer");
    // A new train is built from the index alone, so the other fields fall back to their defaults
    // and the finished ride goes with them. A train at index 2 continues at index 3.
    return With(world, &World::Train, Share(Train{.CurrentRideIndex = world->Train->CurrentRideIndex + 1}));
}

Shared<World> TrainUpdateReducer(const Shared<World>& world, const TrainUpdate& action,
                                 const IReducerContext& context) {
    if (!world->Train) return NoTrain(world, context, "TrainUpdateReducer");
    // The action's train is dereferenced and copied, so it must not be null.
    return With(world, &World::Train, Share(*action.Train));
}

}  // namespace

void RegisterTradeReducers(ReducerRegistry& registry) {
    registry.Add(UpdateTraderReducer, AddTraderItemReducer, UpdateTraderItemReducer, RemoveTraderItemReducer);
    registry.Add(TrainRidesUnlockReducer, TrainRideStartedReducer, TrainRideUpdatedReducer, TrainRideFinishedReducer,
                 TrainUpdateReducer);
}

}  // namespace Borea
