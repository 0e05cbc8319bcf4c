/*
 * Checks twice a second whether the settler stands at the front of the counter's queue and can be
 * served. If so, it dispatches a request to serve the order, with the current time. The loop reads
 * the settler's record and the world afresh at each tick, so it keeps asking for as long as the
 * conditions hold.
 */
#include "settlers/hunger/NpcHungryBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/SettlerActions.h"
#include "model/common/RecordChanges.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcRules.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

namespace {

constexpr double IntervalLoopDuration = 0.5;

}  // namespace

void NpcHungryBehaviour::Describe(Fields& field) {
    field("movement", _movementBehaviour);
    field.Inject("_timeService", _timeService);
}

void NpcHungryBehaviour::Initialize(NpcBehaviour& npc) {
    _id = npc.Id();
    StoreBehaviour::Initialize(npc.AsStore());
}

void NpcHungryBehaviour::OnInitialized() {
    _counterId = ConfiguredBuildingId(*Params().Current<ParamsWrapper>(), BuildingType::Counter);
    // The loop is not started at all in these cases. The locality is checked just here, not at
    // each tick.
    if (_counterId.empty() || State()->Type == WorldType::Temporary) return;
    if (OrBlank(Record()).Locality != LocalityType::Home) return;
    Interval(IntervalLoopDuration).Subscribe(this, &NpcHungryBehaviour::OnIntervalLoop);
}

void NpcHungryBehaviour::OnIntervalLoop() {
    const Shared<Npc> npc = Record();
    // IsAtServingPlace also makes sure that there is an order, which the loop below relies on. A
    // settler already bound for another place, or still walking, is not served.
    if (!npc || !IsAtServingPlace(*npc) || npc->NextLocationId != _counterId || _movementBehaviour->Moving()) return;
    if (!OrBlank(State()->Counter).Available || !Any(State()->Sinks, Where(&Sink::Type, SinkType::Counter))) return;

    for (const Shared<Collectable>& request : npc->Order->Requests) {
        // One request without a smaller rival is enough to ask for the whole order.
        if (!HasSmallerRival(*request)) Dispatch(NpcOrderUpdated{_counterId, _id, _timeService->Current()});
    }
}

bool NpcHungryBehaviour::IsAtServingPlace(const Npc& npc) const {
    return npc.Order && npc.CurrentLocationId == _counterId && npc.CurrentLocationWeight == 0;
}

bool NpcHungryBehaviour::HasSmallerRival(const Collectable& request) const {
    // The settler is in this list too, but is no rival to itself, since its amount is not below
    // its own. Of two who want 5 and 3 of a good, the one with 3 goes first; equal amounts hold
    // nobody back.
    return Any(State()->Npc, [&](const Shared<Npc>& rival) {
        if (!IsAtServingPlace(*rival)) return false;
        const Shared<Collectable> same =
            FirstOrDefault(rival->Order->Requests, Where(&Collectable::Type, request.Type));
        return same && same->Amount > 0 && same->Amount < request.Amount;
    });
}

}  // namespace Borea
