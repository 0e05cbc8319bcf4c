/*
 * Turns building, activity and timer actions into the next world. A reducer gets the current world
 * and an action, checks that the action applies and builds its result from a copy; otherwise it
 * leaves through Skip with a message. Building updates also move the quest journal, while
 * activities are a plain list keyed by type and id. The reducers are local to the file, so other
 * code reaches them through the registration at the end.
 */
#include "model/actions/BuildingActions.h"
#include "model/actions/ClockActions.h"
#include "model/world/TimerStamps.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

constexpr std::string_view ActivityNotFound = "[Activities]: Activity of {0} has not been found. Skipping...";

Shared<World> AddBuildingReducer(const Shared<World>& world, const BuildingAdded& action,
                                 const IReducerContext& context) {
    return AddRecord(world, &World::Buildings, action.Building, context,
                     "[AddBuildingReducer]: Building {0} already exists. Skipping...");
}

Shared<World> UpdateBuildingReducer(const Shared<World>& world, const BuildingUpdated& action,
                                    const IReducerContext& context) {
    const Building& building = *action.Building;
    // An unknown building has to stop here, or its update would still count towards the quest
    // below.
    if (!world->FindBuilding(building.Id)) {
        return Skip(world, context, "[UpdateBuildingReducer]: Building {0} does not exist. Skipping...", building.Id);
    }
    World::Builder next{*world};
    next.Buildings = Replacing(world->Buildings, action.Building);
    // The progress starts from the old world, so the new state of the building is passed in
    // separately.
    next.Journal = QuestProgress{*world, context.Params()}.OnBuildingUpdated(building);
    return next.Build();
}

// The predicate holds a view of the id, not a copy, so the string behind it must outlive the
// predicate. Here that is the action's own string.
auto IsActivity(ActivityType type, std::string_view id) {
    return [=](const Shared<Activity>& activity) { return activity->Type == type && activity->Id == id; };
}

Shared<World> StartActivityReducer(const Shared<World>& world, const ActivityStarted& action,
                                   const IReducerContext& context) {
    // Type and id together form the key: two activities of one type may run side by side if their
    // ids differ.
    if (Any(world->Activities, IsActivity(action.ActivityType, action.Id))) {
        return Skip(world, context, "[Activities]: Activity of {0} is already started. Skipping...",
                    action.ActivityType);
    }
    // The start is the moment of reducing, not a time carried by the action.
    const Activity started{action.ActivityType, action.Id, DateTime::Now()};
    return With(world, &World::Activities, world->Activities.With(Share(started)));
}

Shared<World> UpdateActivityReducer(const Shared<World>& world, const ActivityUpdated& action,
                                    const IReducerContext& context) {
    const auto matches = IsActivity(action.Activity->Type, action.Activity->Id);
    if (!Any(world->Activities, matches)) return Skip(world, context, ActivityNotFound, action.Activity->Type);
    return With(world, &World::Activities, Replacing(world->Activities, matches, action.Activity));
}

Shared<World> CompleteActivityReducer(const Shared<World>& world, const ActivityCompleted& action,
                                      const IReducerContext& context) {
    const auto matches = IsActivity(action.ActivityType, action.Id);
    if (!Any(world->Activities, matches)) return Skip(world, context, ActivityNotFound, action.ActivityType);
    return With(world, &World::Activities, world->Activities.Without(matches));
}

Shared<World> RestartTimersReducer(const Shared<World>& world, const TimersRestarted& action,
                                   const IReducerContext& context) {
    // With no stamp ahead of the action's time the same world pointer comes back, and nothing is
    // logged.
    if (!PastStamps::AnyAhead(*world, action.Now)) return world;
    context.Logger().Warning(
        "[RestartTimersReducer]: The clock went back behind timers of the world; they start again now.");
    return PastStamps::Of(world, action.Now);
}

}  // namespace

void RegisterBuildingReducers(ReducerRegistry& registry) {
    registry.Add(AddBuildingReducer, UpdateBuildingReducer);
    registry.Add(StartActivityReducer, UpdateActivityReducer, CompleteActivityReducer);
    registry.Add(RestartTimersReducer);
}

}  // namespace Borea
