/*
 * Handles factories, which turn the contents of a sink into products on a source, and dormitories,
 * which fill a source without inputs up to a cap. A completion action may arrive long after the
 * product was due, so both work out how many further products fitted into the extra time and book
 * them at once. The next run is then dated back by the time left over. Factories are held back by
 * their inputs and by the state of their building, dormitories by the cap of their level.
 */
#include <algorithm>
#include <limits>

#include "base/Guid.h"
#include "base/Math.h"
#include "model/actions/BuildingActions.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

// Stands for no limit when neither inputs nor a cap hold production back.
constexpr int Unlimited = std::numeric_limits<int>::max();

/// What else fitted into the time that passed after the product that was due.
struct CatchUp {
    // The product that was due is not included, so callers add it themselves.
    int Products = 0;
    /// How far the next product has come.
    double LeftoverSeconds = 0;

    // Dates the start back: with 5 seconds left over, the next product counts as started 5 seconds
    // ago.
    DateTime NextStartedAt() const { return DateTime::Now().AddSeconds(-LeftoverSeconds); }
};

/// A product that would end exactly now is left running. Without a duration there is nothing to catch up on.
CatchUp CatchUpAfter(float timePassed, float duration, int mostProducts) {
    // After 35 seconds at 10 per product, 25 are left over; 25 / 10 - 1 is 1.5, which rounds up to
    // 2 products with 5 seconds remaining. After exactly 30 seconds, 20 are left over, which gives
    // 1 product, and the other one is still running with its 10 seconds full.
    const double leftover = std::max(0.f, timePassed - duration);
    // The limit must not be negative, as the clamp needs its lower bound of 0 to be the smaller
    // one. Both callers pass zero or more.
    const int products = duration > 0 ? std::clamp(CeilToInt(leftover / duration - 1), 0, mostProducts) : 0;
    return {products, leftover - 1.0 * products * duration};
}

int Times(int amount, double count) {
    return TruncateToInt(amount * count);
}

/// How many products the inputs suffice for.
int ProductsFrom(const CompositeCollectable& inputs, const CompositeCollectable& required) {
    // The scarcest input decides: 7 of one kind at 2 each would do for 3 products, but 5 of
    // another at 5 each allow only 1. If nothing is required, the result stays unlimited.
    int products = Unlimited;
    for (const auto& need : required) {
        // Skipping zero amounts avoids a division by zero, and a negative stock counts as empty.
        if (need->Amount > 0) products = std::min(products, std::max(0, inputs.Safe(need->Type)) / need->Amount);
    }
    return products;
}

Shared<World> AddFactoryReducer(const Shared<World>& world, const FactoryAdded& action,
                                const IReducerContext& context) {
    return AddRecord(world, &World::Factories, action.Factory, context,
                     "[AddFactoryReducer]: Factory already unlocked: {0}. Skip.");
}

Shared<World> UpdateFactoryReducer(const Shared<World>& world, const FactoryUpdated& action,
                                   const IReducerContext& context) {
    return UpdateRecord(world, &World::Factories, action.Factory, context,
                        "[UpdateFactoryReducer]: Factory {0} does not exist. Skipping...");
}

/// Puts a factory's products on its pile, which has no cap.
void PileUp(World::Builder& next, const FactoryValue& value, int amount, const IReducerContext& context) {
    const std::string sourceId = value.Id + Source::Postfix;
    const Shared<Source> source = next.FindSource(sourceId);
    if (!source) {
        context.Logger().Warning("[CompleteFactoryProductReducer]: Source not found: " + sourceId);
        return;
    }
    // A source without a value starts from zero of the factory's own kind, so that the increase
    // below has an entry to work on.
    const CompositeCollectable pile{source->Value ? *source->Value : Collectable{value.CollectableType, 0}};
    // A pile is stored as a single collectable, hence only the first entry is kept.
    const Shared<Collectable> piled = FirstOrDefault(pile.Increase(value.CollectableType, amount));
    next.Sources = Replacing(next.Sources, With(source, &Source::Value, piled));
}

/// The product that was due is made even when its inputs are no longer there. A report of a product that is no
/// longer running (a late timer after a catch-up) makes nothing.
Shared<World> CompleteFactoryProductReducer(const Shared<World>& world, const FactoryProductCompleted& action,
                                            const IReducerContext& context) {
    const std::string& id = action.FactoryId;
    const Shared<Factory> factory = FirstOrDefault(world->Factories, HasId(id));
    if (!factory) return Skip(world, context, "[CompleteFactoryProductReducer]: Factory not found: {0}", id);
    if (!factory->ActiveItem)
        return Skip(world, context, "[CompleteFactoryProductReducer]: No product running: {0}", id);
    // This check and those around it all come before the first change, so a skipped action leaves
    // no half-booked product.
    const Shared<FactoryValue> value = FirstOrDefault(OrBlank(context.Params().Factories).Values, HasId(id));
    if (!value) return Skip(world, context, "[CompleteFactoryProductReducer]: Value not found: {0}", id);
    const std::string sinkId = id + Sink::AppendPostfix;
    const Shared<Sink> sink = world->FindSink(sinkId);
    if (!sink) return Skip(world, context, "[CompleteFactoryProductReducer]: Sink not found: {0}", sinkId);

    const CompositeCollectable required{value->RequiredCollectables};
    // The due product takes its inputs first, so only the rest limits the catch-up. With 7 in the
    // sink, 2 per product, 10 seconds each and 25 passed, 5 remain, 1 more product fits into the
    // time, 3 are left in the sink and the next run started 5 seconds ago.
    CompositeCollectable inputs = CompositeCollectable{sink->Current}.Decrease(required);
    const CatchUp catchUp = CatchUpAfter(action.TimePassed, value->Duration, ProductsFrom(inputs, required));
    for (const auto& need : required) inputs = inputs.Decrease(need->Type, Times(need->Amount, catchUp.Products));

    const Shared<Building> building = world->FindBuilding(id);
    // A further run needs an active building and inputs for one whole product; otherwise the
    // factory stands still with no active item.
    const bool goesOn = building && building->State == BuildingState::Active && inputs.Enough(required);
    // A new GUID marks the next run as a different one, even though it belongs to the same
    // factory.
    const auto nextItem =
        goesOn ? Share(FactoryActiveItem{Guid::NewGuid().ToString(), catchUp.NextStartedAt()}) : nullptr;

    World::Builder next{*world};
    next.Sinks = Replacing(world->Sinks, With(sink, &Sink::Current, inputs.Collectables()));
    next.Factories = Replacing(world->Factories, With(factory, &Factory::ActiveItem, nextItem));
    // The 1.0 is the product that was due, on top of those caught up on.
    PileUp(next, *value, Times(value->Amount, 1.0 + catchUp.Products), context);
    return next.Build();
}

Shared<World> AddDormitoryReducer(const Shared<World>& world, const DormitoryAdded& action,
                                  const IReducerContext& context) {
    return AddRecord(world, &World::Dormitories, action.Dormitory, context,
                     "[AddDormitoryReducer]: Dormitory already unlocked: {0}. Skip.");
}

Shared<World> UpdateDormitoryReducer(const Shared<World>& world, const DormitoryUpdated& action,
                                     const IReducerContext& context) {
    return UpdateRecord(world, &World::Dormitories, action.Dormitory, context,
                        "[UpdateDormitoryReducer]: Dormitory {0} does not exist. Skipping...");
}

// Levels of all buildings share one list, so both the id and the level have to match. The result
// is null if that pair is not configured.
Shared<BuildingLevel> LevelOf(const Building& building, const ParamsWrapper& params) {
    return FirstOrDefault(OrBlank(params.Buildings).Levels, [&](const Shared<BuildingLevel>& level) {
        return level->Id == building.Id && level->Level == building.Level;
    });
}

/// How many more products it takes until the pile has reached its cap.
int ProductsUntilFull(int piled, const BuildingLevel& level) {
    // A full pile needs nothing more, and leaving here also keeps the result below from going
    // negative.
    if (piled >= level.MaxCollectables) return 0;
    const int amount = level.ProduceCollectable->Amount;
    // The 1.0 forces a division with fractions: from 4 to a cap of 10 in steps of 4 is 1.5, so 2
    // products are needed. A product of zero never fills the pile, which leaves time as the only
    // limit.
    return amount > 0 ? CeilToInt((1.0 * level.MaxCollectables - piled) / amount) : Unlimited;
}

/// Production stops, which the largest date marks, once the pile is one short of its cap.
Shared<World> CompleteDormitoryProductReducer(const Shared<World>& world, const DormitoryProductCompleted& action,
                                              const IReducerContext& context) {
    const std::string& id = action.DormitoryId;
    if (!Any(world->Dormitories, HasId(id))) {
        return Skip(world, context, "[CompleteDormitoryProductReducer]: Dormitory not found: {0}", id);
    }
    const Shared<Building> building = world->FindBuilding(id);
    const Shared<BuildingLevel> level = building ? LevelOf(*building, context.Params()) : nullptr;
    // Without a building, a matching level or a product at that level there is nothing to make,
    // and the dormitory keeps its old start.
    if (!level || !level->ProduceCollectable) {
        return Skip(world, context, "[CompleteDormitoryProductReducer]: Level not found: {0} - {1}",
                    OrBlank(building).Id, building ? ToText(building->Level) : "");
    }
    const std::string sourceId = id + Source::Postfix;
    const Shared<Source> source = world->FindSource(sourceId);
    if (!source) return Skip(world, context, "[CompleteDormitoryProductReducer]: Source not found: {0}", sourceId);

    const Collectable& product = *level->ProduceCollectable;
    // The due product is counted in before the catch-up, so the cap applies to what is still to
    // come. An empty source counts as zero.
    const int piled = (product + OrBlank(source->Value)).Amount;
    const CatchUp catchUp = CatchUpAfter(action.TimePassed, level->ProduceDuration, ProductsUntilFull(piled, *level));
    // The last product may overshoot and is cut off: 4 piled plus 2 times 4 gives 12, which a cap
    // of 10 reduces to 10.
    const int amount = std::min(TruncateToInt(piled + 1.0 * product.Amount * catchUp.Products), level->MaxCollectables);
    // With a cap of 10, a pile of 8 goes on, because 9 is below 10, while a pile of 9 stops.
    const DateTime startedAt = amount + 1.0 < level->MaxCollectables ? catchUp.NextStartedAt() : DateTime::MaxValue();

    World::Builder next{*world};
    next.Dormitories = Replacing(world->Dormitories, Share(Dormitory{id, startedAt}));
    // The amount already contains the old pile, so the value is replaced and not increased.
    next.Sources = Replacing(world->Sources, With(source, &Source::Value, Collectable::Of(product.Type, amount)));
    return next.Build();
}

}  // namespace

void RegisterProductionReducers(ReducerRegistry& registry) {
    registry.Add(AddFactoryReducer, UpdateFactoryReducer, CompleteFactoryProductReducer);
    registry.Add(AddDormitoryReducer, UpdateDormitoryReducer, CompleteDormitoryProductReducer);
}

}  // namespace Borea
