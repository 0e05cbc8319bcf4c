/*
 * Creates a counter's sink and source in the world once its building is unlocked, and draws their
 * contents. OnInitialized subscribes to the building, the source and the sink, then brings the
 * records of an existing counter up to date. The source view shows the money, while RenderBoxes
 * spreads the sink's stock over the scene's boxes by kind. The building's id ties the records
 * together, as both the sink's and the source's ids are made from it.
 */
#include "buildings/counter/CounterBehaviour.h"

#include "buildings/core/BuildingBehaviour.h"
#include "buildings/counter/CounterBoxBehaviour.h"
#include "buildings/counter/CounterBoxes.h"
#include "buildings/factory/FactoryRules.h"
#include "buildings/views/SourceView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/cache/ICollectablesCacheService.h"

namespace Borea {

void CounterBehaviour::Describe(Fields& field) {
    field("building", _building);
    field("sourceView", _sourceView);
    field("collider", _collider);
    field("boxes", _boxes);
    field("sinkParent", _sinkParent);
    field("sinkTarget", _sinkTarget);
    field("sourceParent", _sourceParent);
    field.Inject("_cacheService", _cacheService);
}

std::string CounterBehaviour::SinkId() const {
    return _building->Id() + Sink::AppendPostfix;
}

std::string CounterBehaviour::SourceId() const {
    return _building->Id() + Source::Postfix;
}

void CounterBehaviour::OnInitialized() {
    const std::string id = _building->Id();
    const std::string sinkId = SinkId();
    const std::string sourceId = SourceId();
    Observe(BuildingRecord(id)).Subscribe(this, &CounterBehaviour::OnBuildingUpdated);
    Observe([sourceId](const World& world) {
        return world.FindSource(sourceId);
    }).Subscribe(this, &CounterBehaviour::OnSourceUpdated);
    // The boxes show a prediction made from the world's sink and the cached ones, so a change in
    // either must draw them again.
    Observe([sinkId](const World& world) { return world.FindSink(sinkId); }).Subscribe(this, [this] { RenderBoxes(); });
    _cacheService->Sinks().Subscribe(this, [this] { RenderBoxes(); });

    // A sink already in the world gets the current requirement here; one created later receives it
    // in CreateSink.
    UpdateRequired();
    ReleaseUnusedNpcIndices();
}

// Set up once, the first time the building is seen unlocked; a missing record counts as unlocked.
void CounterBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    if (building && building->State == BuildingState::Locked) return;
    // The flag lives in the world, not in this component, so a counter that already exists there
    // does not get a second sink and source.
    if (OrBlank(State()->Counter).Available) return;
    Dispatch(CounterAdded{});
    CreateSink();
    CreateSource();
}

// Place, target, size and rotation are taken from the scene at this moment and stored in the
// record.
void CounterBehaviour::CreateSink() {
    Dispatch(SinkAdded{Share(Sink{.Id = SinkId(),
                                  .Type = SinkType::Counter,
                                  .Locality = State()->Locality,
                                  .Unlocked = true,
                                  .Position = AsPoint3(_sinkParent->Position()),
                                  .TargetPosition = AsPoint3(_sinkTarget->Position()),
                                  .Size = AsPoint3(_collider->Size()),
                                  .Rotation = AsQuat(_sinkParent->Rotation()),
                                  .Required = InfiniteSinkRequired()})});
}

// The source starts with an amount of zero, already unlocked.
void CounterBehaviour::CreateSource() {
    Dispatch(SourceAdded{Share(Source{.Id = SourceId(),
                                      .Locality = State()->Locality,
                                      .Unlocked = true,
                                      .Value = Collectable::Of(CollectableType::Soft, 0),
                                      .Position = AsPoint3(_sourceParent->Position()),
                                      .Rotation = AsQuat(_sourceParent->Rotation())})});
}

void CounterBehaviour::UpdateRequired() {
    if (const Shared<Sink> sink = State()->FindSink(SinkId()))
        Dispatch(SinkUpdated{With(sink, &Sink::Required, InfiniteSinkRequired())});
}

// Frees slots whose settler is gone or has no order, and keeps the number and order of slots. If A
// has an order and B has none, the slots A, B and empty become A, empty and empty.
void CounterBehaviour::ReleaseUnusedNpcIndices() {
    const Shared<World> world = State();
    const Shared<Building> building = world->FindBuilding(_building->Id());
    if (!building || building->NpcIndices.empty()) return;

    bool isFreed = false;
    List<NpcIndex>::Vector slots;
    for (const Shared<NpcIndex>& slot : building->NpcIndices) {
        const Shared<Npc> npc = slot->NpcId.empty() ? nullptr : world->FindNpc(slot->NpcId);
        // A slot that is already empty is not stale; counting it would cause a dispatch with
        // nothing freed.
        const bool isStale = !slot->NpcId.empty() && (!npc || !npc->Order);
        isFreed |= isStale;
        slots.push_back(isStale ? With(slot, &NpcIndex::NpcId, std::string{}) : slot);
    }
    // Nothing is dispatched when no slot was freed, which spares the world's observers a pointless
    // update.
    if (isFreed) Dispatch(BuildingUpdated{With(building, &Building::NpcIndices, List<NpcIndex>{slots})});
}

void CounterBehaviour::OnSourceUpdated(const Shared<Source>& source) {
    // A missing source leaves the view as it is; a locked one hides it.
    if (!source) return;
    if (!source->Unlocked) return _sourceView->Owner().SetActive(false);
    _sourceView->Owner().SetActive(true);
    _sourceView->Render(source->Value, Params().Current<ParamsWrapper>()->Values->Default->CounterMaxSoftAmount);
}

void CounterBehaviour::RenderBoxes() {
    const Shared<Sink> sink = PredictedSink(SinkId(), *State(), _cacheService->Sinks().Value());
    if (!sink) return;
    const int amountPerItem = Params().Current<ParamsWrapper>()->Values->Default->AmountPerCounterBoxItem;

    // The distinct kinds are gathered first, because the sink may hold several entries of one kind
    // and its boxes must be drawn once, from their sum.
    std::vector<CollectableType> kinds;
    for (const Shared<Collectable>& stock : sink->Current)
        if (std::ranges::find(kinds, stock->Type) == kinds.end()) kinds.push_back(stock->Type);
    for (const CollectableType kind : kinds) {
        const std::vector<Ref<CounterBoxBehaviour>> boxes =
            Filter(_boxes, [kind](const Ref<CounterBoxBehaviour>& box) { return box->Type() == kind; });
        std::vector<int> itemCounts;
        for (const auto& box : boxes) itemCounts.push_back(box->Count());
        // Entries of one kind are added up: amounts of 3 and 4 give a stock of 7. An entry with
        // amount zero still has its boxes updated.
        const int stock = Sum(
            sink->Current, [kind](const Shared<Collectable>& each) { return each->Type == kind ? each->Amount : 0; });
        // Fills are matched to boxes by index, so the counts must be passed in the same order as
        // the filtered boxes.
        const std::vector<BoxFill> fills = FillBoxes(itemCounts, stock, amountPerItem);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->SetActive(fills[i].Shown);
            // The first items are shown and the rest hidden: with 2 filled out of 4, items 0 and 1
            // are on, 2 and 3 off.
            for (int item = 0; item < boxes[i]->Count(); ++item) boxes[i]->SetItemActive(item, item < fills[i].Items);
        }
    }
}

}  // namespace Borea
