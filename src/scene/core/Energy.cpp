/*
 * Refills energy over time by comparing the clock with the start of a stored activity. Nothing
 * here runs on its own: each call to TryUpdateEnergy starts the timer, pays out what is due, or
 * ends the timer once the energy is full.
 */
#include "scene/core/Energy.h"

#include <algorithm>

#include "base/Sequences.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr const char* EnergyActivityId = "energy";

/// How much the energy lies below its cap; none for a world that has no energy at all.
std::optional<int> MissingEnergy(const World& world, const CollectableValue& rule) {
    // An amount above the cap counts as 0 missing, so the upper bound given to std::clamp in
    // Refill never falls below its lower bound.
    const auto energy = FirstOrDefault(world.Collectables, Where(&Collectable::Type, CollectableType::Energy));
    return energy ? std::optional(std::max(0, rule.MaxAmount - energy->Amount)) : std::nullopt;
}

void Refill(IStore<World>& store, const CollectableValue& rule, const Activity& activity, DateTime now) {
    const double elapsed = (now - activity.StartedAt).TotalSeconds();
    // With 60-second intervals, 150 seconds give 2 whole intervals. At 7 of 10 energy both are
    // granted; after 600 seconds the 10 intervals are cut to the 3 that are missing.
    const int intervals = FloorToInt(static_cast<float>(elapsed) / rule.AmountTimeSeconds);
    const int grant = std::clamp(intervals, 0, MissingEnergy(*store.State(), rule).value_or(1));
    store.Dispatch(InventoryUpdated{InventoryType::World,
                                    UpdateType::Add,
                                    ResourceSourceType::Timer,
                                    {Collectable::Of(CollectableType::Energy, grant)}});

    // The state is read again, since the dispatch above has changed the amount.
    if (MissingEnergy(*store.State(), rule) > 0) {
        // Carries the unfinished interval over: 150 seconds less 2 intervals of 60 leave 30, so
        // the new start lies 30 seconds before now.
        const DateTime startedAt = now.AddSeconds(-(elapsed - rule.AmountTimeSeconds * static_cast<float>(grant)));
        store.Dispatch(ActivityUpdated{Share(Activity{ActivityType::Collectable, EnergyActivityId, startedAt})});
    } else {
        store.Dispatch(ActivityCompleted{ActivityType::Collectable, EnergyActivityId});
    }
}

}  // namespace

void TryUpdateEnergy(IStore<World>& store, const ParamsWrapper& params, DateTime now) {
    const auto rule =
        FirstOrDefault(params.Collectables->Values, Where(&CollectableValue::Type, CollectableType::Energy));
    // The check on the interval also keeps Refill from dividing by zero.
    if (!rule || rule->AmountPerTime <= 0 || rule->AmountTimeSeconds <= 0) return;

    const Shared<World> world = store.State();
    const auto missing = MissingEnergy(*world, *rule);
    const auto activity = FirstOrDefault(world->Activities, [](const auto& each) {
        return each->Type == ActivityType::Collectable && each->Id == EnergyActivityId;
    });
    // An empty `missing` is neither above 0 nor equal to 0, so a world without energy starts no
    // timer. The comparison with now is strict: exactly at the end of an interval nothing is
    // granted yet.
    if (!activity) {
        if (missing > 0) store.Dispatch(ActivityStarted{ActivityType::Collectable, EnergyActivityId});
    } else if (activity->StartedAt.AddSeconds(rule->AmountTimeSeconds) < now) {
        Refill(store, *rule, *activity, now);
    } else if (missing == 0) {
        store.Dispatch(ActivityCompleted{ActivityType::Collectable, EnergyActivityId});
    }
}

}  // namespace Borea
