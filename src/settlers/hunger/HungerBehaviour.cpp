/*
 * Lowers the town's food value once a second and then gives orders to as many eaters as
 * HungerRules finds missing. A second path runs when the corn emitter breaks and redraws the
 * orders that ask for corn. Both end in InitOrder, which draws from the current state and writes
 * the result to the settler's record through the store.
 */
#include "settlers/hunger/HungerBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/SettlerActions.h"
#include "model/common/RecordChanges.h"
#include "settlers/hunger/HungerRules.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

namespace {

constexpr double IntervalLoopDuration = 1;

}  // namespace

void HungerBehaviour::Describe(Fields& field) {
    field.Inject("_timeService", _timeService);
}

void HungerBehaviour::OnInjectComplete() {
    _hungerPerSecond = Params().Current<ParamsWrapper>()->Values->Default->HungerPerSecond;
}

void HungerBehaviour::OnInitialized() {
    Observe(&HungerRules::IsCornBroken).Subscribe(this, &HungerBehaviour::OnCornBrokenChanged);
    Interval(IntervalLoopDuration).Subscribe(this, &HungerBehaviour::OnIntervalLoop);
}

void HungerBehaviour::OnIntervalLoop() {
    const Shared<Hunger> hunger = State()->Hunger;
    if (!hunger || !hunger->Enabled) return;
    // Dispatched before the customers are picked, because State() is read again below and the
    // number of orders wanted depends on the lowered value.
    Dispatch(HungerUpdated{Clamp01(hunger->Value - _hungerPerSecond)});

    const auto customers =
        HungerRules::PickCustomers(*State(), *Params().Current<ParamsWrapper>(), _timeService->Current());
    for (const Shared<Npc>& npc : customers) InitOrder(npc->Id);
}

void HungerBehaviour::OnCornBrokenChanged(bool isBroken) {
    if (!isBroken) return;
    const Shared<World> world = State();
    for (const Shared<Npc>& npc : world->Npc) {
        // Corn counts as broken by now, so the new draw leaves it out. Where corn was all there
        // was to ask for, the order is taken away.
        if (Any(OrBlank(npc->Order).Requests, Where(&Collectable::Type, CollectableType::Corn))) InitOrder(npc->Id);
    }
}

void HungerBehaviour::InitOrder(const std::string& npcId) {
    const Shared<Npc> npc = State()->FindNpc(npcId);
    const Shared<NpcOrderIndex> order = HungerRules::DrawOrder(*State(), *Params().Current<ParamsWrapper>());
    if (order != npc->Order) Dispatch(NpcUpdated{With(npc, &Npc::Order, order)});
}

}  // namespace Borea
