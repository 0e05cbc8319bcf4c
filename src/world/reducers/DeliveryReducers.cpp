/*
 * Handles the places that give resources (sources) and those that take them (sinks). Adding and
 * updating sources only touches their records, while a sink update also takes the delivered
 * resources from the inventories and advances the quest. Completing a sink fills it without
 * spending anything, reports a building that it unlocks and advances the quest as well.
 */
#include "model/actions/ObjectActions.h"
#include "model/analytics/ProgressEvents.h"
#include "world/reducers/Inventories.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

Shared<World> AddSourceReducer(const Shared<World>& world, const SourceAdded& action, const IReducerContext& context) {
    return AddRecord(world, &World::Sources, action.Source, context,
                     "[AddSourceReducer]: Source already exists: {0}. Skip.");
}

Shared<World> UpdateSourceReducer(const Shared<World>& world, const SourceUpdated& action, const IReducerContext&) {
    return UpdateRecord(world, &World::Sources, action.Source);
}

Shared<World> AddSinkReducer(const Shared<World>& world, const SinkAdded& action, const IReducerContext& context) {
    return AddRecord(world, &World::Sinks, action.Sink, context, "[AddSinkReducer]: Sink already exists: {0}. Skip.");
}

Shared<World> UnlockSinkReducer(const Shared<World>& world, const SinkUnlocked& action,
                                const IReducerContext& context) {
    const Shared<Sink> sink = world->FindSink(action.Id);
    if (!sink) return Skip(world, context, "[UnlockSinkReducer]: Sink not found: {0}. Skip.", action.Id);
    // Unlocking a sink twice is harmless, as the flag is simply set to true again.
    return UpdateRecord(world, &World::Sinks, With(sink, &Sink::Unlocked, true));
}

/// Removes only a sink that equals the action's, so senders pass the stored record.
Shared<World> RemoveSinkReducer(const Shared<World>& world, const SinkRemoved& action, const IReducerContext& context) {
    // This looks only at the id, to tell an unknown sink from a known one; the removal below
    // compares whole records.
    if (!world->FindSink(action.Sink->Id)) {
        return Skip(world, context, "[RemoveSinkReducer]: Sink not found: {0}. Skip.", action.Sink->Id);
    }
    const auto isEqual = [&](const Shared<Sink>& sink) { return Equals(sink, action.Sink); };
    return With(world, &World::Sinks, WithoutFirst(world->Sinks, isEqual));
}

/// What the sink has gained leaves the inventories; what it has lost is not given back.
Shared<World> UpdateSinkReducer(const Shared<World>& world, const SinkUpdated& action, const IReducerContext& context) {
    const Shared<Sink> stored = world->FindSink(action.Sink->Id);
    // The delivery is the difference between the new and the stored amounts. Going from 4 to 7
    // delivers 3, while going from 7 to 4 delivers nothing. For a sink that is not stored yet, all
    // of its current content counts as delivered.
    const List<Collectable> delivered =
        Filter(CompositeCollectable{action.Sink->Current}.Decrease(OrBlank(stored).Current),
               [](const auto& item) { return item->Amount > 0; });

    World::Builder next{*world};
    next.Sinks = ReplacingOrAdding(world->Sinks, HasId(action.Sink->Id), action.Sink);
    // The sorting sets the order of the spending reports; the amounts taken do not depend on it.
    const auto currenciesFirst = OrderBy(delivered, [](const auto& item) { return AsInventoryType(item->Type); });
    // Spending has to come before the new journal is set, because its events take the active quest
    // id from the builder and should name the quest that the delivery was made under.
    Spend(next, currenciesFirst, ResourceSourceType::Sink, context);
    next.Journal = QuestProgress{*world, context.Params()}.OnDelivered(delivered);
    return next.Build();
}

// Reports the first building among the objects that the sink unlocks. A sink without a configured
// value, or one that unlocks no building, sends no event.
void ReportCompletedBuilding(const Sink& sink, const IReducerContext& context) {
    const Shared<SinkValue> value = FirstOrDefault(OrBlank(context.Params().Sinks).Values, HasId(sink.Id));
    if (!value) return;
    const auto building = FirstOrDefault(value->UnlockedObjects(), Where(&UnlockedObject::Type, ObjectType::Building));
    if (building) context.Analytics().Event(BuildingCompleted{building->Id});
}

Shared<World> CompleteSinkReducer(const Shared<World>& world, const SinkCompleted& action,
                                  const IReducerContext& context) {
    World::Builder next{*world};
    if (const Shared<Sink> sink = world->FindSink(action.Id)) {
        // Leaving here keeps a repeated completion from sending the event and advancing the quest
        // a second time.
        if (sink->Completed)
            return Skip(world, context, "[Sink]: Sink {0} is already completed. Skipping...", action.Id);
        Sink::Builder full{*sink};
        // The content is set to the full requirement directly, and the inventories are not
        // touched.
        full.Current = sink->Required;
        full.Completed = true;
        next.Sinks = Replacing(world->Sinks, full.Build());
        ReportCompletedBuilding(*sink, context);
    }
    // This is outside the branch above, so completing a sink that the world does not hold still
    // counts for the quest.
    next.Journal = QuestProgress{*world, context.Params()}.OnSinkCompleted(action.Id);
    return next.Build();
}

}  // namespace

void RegisterDeliveryReducers(ReducerRegistry& registry) {
    registry.Add(AddSourceReducer, UpdateSourceReducer);
    registry.Add(AddSinkReducer, UnlockSinkReducer, RemoveSinkReducer, UpdateSinkReducer, CompleteSinkReducer);
}

}  // namespace Borea
