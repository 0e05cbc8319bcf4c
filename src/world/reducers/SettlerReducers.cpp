/*
 * Computes the next world for settlers, their orders, sickness and hunger, and for the counter
 * that feeds them. The reducers read the old world without altering it and put their changes into
 * a copy. An order update links the parts: it moves stock from the counter's sink to the settler's
 * order and, once the order is filled, pays into the counter's source and raises the town's hunger
 * value. RegisterSettlerReducers at the end ties each reducer to its action type.
 */
#include <algorithm>

#include "base/Math.h"
#include "model/actions/SettlerActions.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {
namespace {

Shared<World> AddNpcReducer(const Shared<World>& world, const NpcAdded& action, const IReducerContext& context) {
    return AddRecord(world, &World::Npc, action.Npc, context, "[Npc] Npc already  {0} exists. Skipping...");
}

Shared<World> RemoveNpcReducer(const Shared<World>& world, const NpcRemoved& action, const IReducerContext&) {
    return With(world, &World::Npc, world->Npc.Without(HasId(action.Id)));
}

/// On an expedition a settler is rescued when it leaves the scene, having been delivered or locked away.
bool IsRescue(const Shared<Npc>& before, const Npc& after) {
    // A settler that was not stored before has no earlier state, so it cannot count as rescued.
    return before && (before->State == NpcState::Delivered || before->State == NpcState::Locked) &&
           after.State == NpcState::Hidden;
}

Shared<World> UpdateNpcReducer(const Shared<World>& world, const NpcUpdated& action, const IReducerContext& context) {
    const Npc& npc = *action.Npc;
    World::Builder next{*world};
    // The old world still holds the settler's previous state, which the rescue test needs. A
    // second update to Hidden counts nothing, because the stored state is Hidden by then.
    if (IsRescue(world->FindNpc(npc.Id), npc)) CountObjective(next, Rescuable{npc.Type, 1});
    next.Npc = Replacing(world->Npc, action.Npc);
    // The new settler list must be set before this line, because the journal is worked out from it
    // together with the old world.
    next.Journal = QuestProgress{*world, context.Params()}.OnNpcUpdated(npc, next.Npc);
    return next.Build();
}

Shared<World> UpdateNpcBuildingReducer(const Shared<World>& world, const NpcBuildingUpdated& action,
                                       const IReducerContext& context) {
    const Shared<Npc> npc = FirstOrDefault(world->Npc, HasId(action.NpcId));
    if (!npc)
        return Skip(world, context, "[UpdateNpcBuildingReducer]: Npc {0} does not exist. Skipping...", action.NpcId);
    const Shared<BuildingIndex> place = PlaceIn(action.BuildingId, action.Floor, action.Inside);
    return UpdateRecord(world, &World::Npc, With(npc, &Npc::Building, place));
}

/// The counter's pile with what a settler pays, up to its cap.
Shared<Source> PaidBy(const Npc& npc, const Source& pile, const ParamsWrapper& params) {
    const CompositeCollectable held = pile.Value ? CompositeCollectable{*pile.Value} : CompositeCollectable{};
    const Shared<Collectable> total = FirstOrDefault(held.Increase(npc.Order->Rewards));
    const int cap = params.Values->Default->CounterMaxSoftAmount;
    Source::Builder next{pile};
    // Only the first collectable of the sum is used, and it is stored as Soft. With a cap of 100,
    // a pile of 90 and a reward of 20 give 100, and the other 10 are lost.
    next.Value = Collectable::Of(CollectableType::Soft, std::min(OrBlank(total).Amount, cap));
    next.LastUpdatePosition = npc.Position;
    return next.Build();
}

Shared<Npc> Served(const Npc& npc, DateTime now) {
    Npc::Builder next{npc};
    next.NextOrderAt = now;
    // Without an order, later order updates for this settler return the world unchanged until it
    // gets a new one.
    next.Order = nullptr;
    next.State = NpcState::Idle;
    return next.Build();
}

/// Each meal feeds one settler's share of the town.
Shared<Hunger> AfterOneMeal(const World& world) {
    const int settlers = AvailableAndVisibleNpcCount(world);
    // With 4 settlers a value of 0.5 becomes 0.75, and the clamp stops it at 1. A town without
    // settlers counts as fully fed, which also avoids dividing by zero.
    const float fed = settlers > 0 ? Clamp01(OrBlank(world.Hunger).Value + 1.f / static_cast<float>(settlers)) : 1;
    return With(world.Hunger, &Hunger::Value, fed);
}

/// A settler takes what the counter has of its order, and pays once it has everything.
Shared<World> UpdateNpcOrderReducer(const Shared<World>& world, const NpcOrderUpdated& action,
                                    const IReducerContext& context) {
    const Shared<Npc> npc = FirstOrDefault(world->Npc, HasId(action.NpcId));
    if (!npc || !npc->Order) return world;
    const std::string sinkId = action.CounterId + Sink::AppendPostfix;
    const Shared<Sink> sink = world->FindSink(sinkId);
    if (!sink) return Skip(world, context, "[UpdateNpcOrderReducer]: Sink not found: {0}", sinkId);

    const CompositeCollectable requests{npc->Order->Requests};
    const CompositeCollectable stock{sink->Current};
    // This and the sink's subtraction both start from the amounts before the update. An order of 5
    // against a stock of 3 leaves 2 to bring. An order of 3 against 5 leaves nothing above zero,
    // so the list is empty and the order is complete.
    const List<Collectable> remaining =
        Filter(requests.Decrease(stock), [](const auto& item) { return item->Amount > 0; });

    World::Builder next{*world};
    next.Sinks = Replacing(world->Sinks, With(sink, &Sink::Current, stock.Decrease(requests).Collectables()));
    if (!remaining.empty()) {
        next.Npc = Replacing(world->Npc, With(npc, &Npc::Order, Share(NpcOrderIndex{remaining, npc->Order->Rewards})));
        return next.Build();
    }

    const std::string sourceId = action.CounterId + Source::Postfix;
    const Shared<Source> source = world->FindSource(sourceId);
    // The builder is abandoned here, so the sink change prepared above is dropped with it.
    if (!source) return Skip(world, context, "[UpdateNpcOrderReducer]: Source not found: {0}", sourceId);
    next.Npc = Replacing(world->Npc, Served(*npc, action.CurrentTime));
    next.Sources = Replacing(world->Sources, PaidBy(*npc, *source, context.Params()));
    next.Hunger = AfterOneMeal(*world);
    return next.Build();
}

/// An id that names no sickness heals everyone.
Shared<World> UpdateNpcSickReducer(const Shared<World>& world, const NpcSickUpdated& action,
                                   const IReducerContext& context) {
    const ParamsWrapper& params = context.Params();
    const Shared<SickValue> sickness = FirstOrDefault(OrBlank(params.Progress).Sicks, HasId(action.SickId));
    const auto spared = Filter(OrBlank(sickness).IgnoreNpcs(), Where(&UnlockedObject::Type, ObjectType::Npc));
    const auto infect = [&](const Shared<Npc>& npc) {
        // A settler falls sick only if the sickness is known and does not spare its id, and the
        // settler's type has an entry in the parameters. The others are set to None, so the update
        // also clears a sickness they had before.
        const bool fallsSick = sickness && !Any(spared, HasId(npc->Id)) &&
                               Any(OrBlank(params.Npc).Entries, Where(&NpcEntry::Type, npc->Type));
        return With(npc, &Npc::Sick, fallsSick ? sickness->Type : SickType::None);
    };
    return With(world, &World::Npc, Map(world->Npc, infect));
}

Shared<World> AddHungerReducer(const Shared<World>& world, const HungerAdded& action, const IReducerContext&) {
    const auto settlers = static_cast<float>(AvailableAndVisibleNpcCount(*world));
    Hunger::Builder hunger{OrBlank(world->Hunger)};
    hunger.Enabled = true;
    // With 10 settlers and 3 of them hungry the value is 0.7. More hungry than settlers gives 0,
    // and no settlers gives 1.
    hunger.Value = settlers > 0 ? Clamp01(1 - static_cast<float>(action.HungryCount) / settlers) : 1;
    return With(world, &World::Hunger, hunger.Build());
}

Shared<World> UpdateHungerReducer(const Shared<World>& world, const HungerUpdated& action, const IReducerContext&) {
    return UpdateField(world, &World::Hunger, &Hunger::Value, action.Value);
}

Shared<World> AddCounterReducer(const Shared<World>& world, const CounterAdded&, const IReducerContext&) {
    return UpdateField(world, &World::Counter, &Counter::Available, true);
}

}  // namespace

void RegisterSettlerReducers(ReducerRegistry& registry) {
    registry.Add(AddNpcReducer, RemoveNpcReducer, UpdateNpcReducer, UpdateNpcBuildingReducer, UpdateNpcOrderReducer,
                 UpdateNpcSickReducer);
    registry.Add(AddHungerReducer, UpdateHungerReducer, AddCounterReducer);
}

}  // namespace Borea
