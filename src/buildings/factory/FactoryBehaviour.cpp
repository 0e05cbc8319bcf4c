/*
 * Runs a factory that turns the goods of its sink into one product at a time. Changes of the
 * factory, its sink, the goods in flight and the building, as well as a return to the application,
 * lead to OnItemsUpdated, which follows the running product or starts a new one. The stored
 * ActiveItem holds the start time, so the end can be worked out afresh at any moment, and
 * _disposable holds just the timer up to that end. Around this, the class creates the factory's
 * records, keeps the building's effects in step with the work and shows a hint while the worker is
 * missing.
 */
#include "buildings/factory/FactoryBehaviour.h"

#include "base/Guid.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/factory/FactoryRules.h"
#include "buildings/factory/FactoryView.h"
#include "buildings/upgrades/NoWorkerHintView.h"
#include "buildings/views/SourceView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void FactoryBehaviour::Describe(Fields& field) {
    field("building", _building);
    field("uiTriggerCollider", _uiTriggerCollider);
    field("view", _view);
    field("noWorkerView", _noWorkerView);
    field("sourceView", _sourceView);
    field("sinkParent", _sinkParent);
    field("sinkTarget", _sinkTarget);
    field("sourceParent", _sourceParent);
    field.Inject("_timeService", _timeService);
    field.Inject("_cacheService", _cacheService);
}

std::string FactoryBehaviour::SinkId() const {
    return Id() + Sink::AppendPostfix;
}

std::string FactoryBehaviour::SourceId() const {
    return Id() + Source::Postfix;
}

std::string FactoryBehaviour::Id() const {
    return _building->Id();
}

void FactoryBehaviour::OnInjectComplete() {
    // A building without a trigger simply gets no hint.
    if (const auto& trigger = _building->UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &FactoryBehaviour::OnUiTriggerEnter);
        trigger->TriggerExitListener().Subscribe(this, &FactoryBehaviour::HideHint);
    }
}

void FactoryBehaviour::OnInitialized() {
    UpdateSource();

    const std::string id = _building->Id();
    const std::string sinkId = SinkId();
    const std::string sourceId = SourceId();
    Observe(BuildingRecord(id)).Subscribe(this, &FactoryBehaviour::OnBuildingUpdated);
    Observe([id](const World& world) {
        return FirstOrDefault(world.Factories, HasId(id));
    }).Subscribe(this, [this](const Shared<Factory>& factory) { OnItemsUpdated(nullptr, factory); });
    Observe([sinkId](const World& world) {
        return world.FindSink(sinkId);
    }).Subscribe(this, [this](const Shared<Sink>& sink) { OnItemsUpdated(sink, nullptr); });
    // A null argument means that the caller has no newer record, and OnItemsUpdated then looks it
    // up itself.
    _cacheService->Sinks().Subscribe(this, [this] { OnItemsUpdated(nullptr, nullptr); });
    Observe([sourceId](const World& world) {
        return world.FindSource(sourceId);
    }).Subscribe(this, &FactoryBehaviour::OnSourceUpdated);
    Observe([id](const World& world) {
        return IsFactoryWorking(world, id);
    }).Subscribe(this, &FactoryBehaviour::OnWorkingChanged);
}

void FactoryBehaviour::OnDestroy() {
    _disposable.Dispose();
}

void FactoryBehaviour::OnApplicationPause(bool isPaused) {
    // After a pause the clock may be past the product's end, so the product is checked against it
    // again. A resume can come before the component is initialized, when there is nothing to check
    // yet.
    if (!isPaused && Initialized()) OnItemsUpdated(nullptr, nullptr);
}

// The pile follows the scene's marker on every start.
void FactoryBehaviour::UpdateSource() {
    const Shared<Source> source = State()->FindSource(SourceId());
    if (!source) return;
    Source::Builder placed{*source};
    placed.Position = AsPoint3(_sourceParent->Position());
    placed.Rotation = AsQuat(_sourceParent->Rotation());
    Dispatch(SourceUpdated{placed.Build()});
}

// The three records come into being the first time the building is seen unlocked.
void FactoryBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    const bool isOpen =
        building && (building->State == BuildingState::Idle || building->State == BuildingState::Active);
    _view->Owner().SetActive(isOpen);
    if (!building || building->State == BuildingState::Locked) return;
    // The hint is closed only if it is up, so that an ordinary update does not play the hiding
    // bounce for nothing.
    if (building->State == BuildingState::Idle && _noWorkerView->Owner().ActiveSelf()) HideHint();
    if (building->State == BuildingState::Active) OnItemsUpdated(nullptr, nullptr);

    // The factory's record stands for all three: once it exists, neither the sink nor the source
    // is created again.
    if (Any(State()->Factories, HasId(Id()))) return;
    Dispatch(FactoryAdded{Share(Factory{.Id = Id()})});
    CreateSink();
    CreateSource();
}

void FactoryBehaviour::CreateSink() {
    const Shared<FactoryValue> value = FindFactoryValue(*Params().Current<ParamsWrapper>(), Id());
    if (!value) return;
    // Required is the most the sink takes, not the price of one product, which OnItemsUpdated
    // checks against RequiredCollectables. The places are read from the scene once, here; unlike
    // those of the source, they are not renewed on later starts.
    Dispatch(SinkAdded{Share(Sink{.Id = SinkId(),
                                  .Type = SinkType::Factory,
                                  .Locality = State()->Locality,
                                  .Unlocked = true,
                                  .Position = AsPoint3(_sinkParent->Position()),
                                  .TargetPosition = AsPoint3(_sinkTarget->Position()),
                                  .Size = AsPoint3(_uiTriggerCollider->Size()),
                                  .Rotation = AsQuat(_sinkParent->Rotation()),
                                  .Required = value->MaxCollectables})});
}

void FactoryBehaviour::CreateSource() {
    const Shared<FactoryValue> value = FindFactoryValue(*Params().Current<ParamsWrapper>(), Id());
    if (!value) return;
    // The pile starts with the product's type and an amount of 0.
    Dispatch(SourceAdded{Share(Source{.Id = SourceId(),
                                      .Locality = State()->Locality,
                                      .Unlocked = true,
                                      .Value = Collectable::Of(value->CollectableType, 0),
                                      .Position = AsPoint3(_sourceParent->Position()),
                                      .Rotation = AsQuat(_sourceParent->Rotation())})});
}

// Runs on every change of the factory, of its sink and of the goods in flight, so that a product can start from
// goods that are still on their way.
void FactoryBehaviour::OnItemsUpdated(Shared<Sink> sink, Shared<Factory> factory) {
    const Shared<World> world = State();
    const Shared<FactoryValue> value = FindFactoryValue(*Params().Current<ParamsWrapper>(), Id());
    // A sink that was passed in is used as stored; only a missing one is replaced by the
    // prediction that includes goods in flight. If a product needs 3 units, with 2 in the sink and
    // 1 on its way, the prediction has enough and the product starts.
    if (!sink) sink = PredictedSink(SinkId(), *world, _cacheService->Sinks().Value());
    if (!factory) factory = FirstOrDefault(world->Factories, HasId(Id()));

    _view->RenderItems(Id(), *world);
    _view->RenderCapacity(Id(), *world);

    // Without its configuration a factory would make products of no length forever.
    if (!value) {
        if (factory) WarnWithoutValue();
        return _view->RenderProgress(0, 0, 0);
    }
    // A running product comes first, so a second one cannot start before ActiveItem is cleared,
    // however full the sink is.
    if (factory && factory->ActiveItem) return FollowProduct(*factory, *value);

    const Shared<Building> building = world->FindBuilding(Id());
    const CompositeCollectable have{sink ? sink->Current : List<Collectable>{}};
    // Goods alone are not enough: the building must be Active, and the update that makes it so
    // comes back here through OnBuildingUpdated.
    if (factory && building && building->State == BuildingState::Active &&
        have.Enough(CompositeCollectable{value->RequiredCollectables})) {
        // The dispatch inside brings the factory's observer back to this method with ActiveItem
        // set, where it follows the product instead of starting another.
        StartProduct(*factory, *value);
        _view->RenderProgress(0, 1, value->Duration);
    } else {
        _view->RenderProgress(0, 0, 0);
    }
}

void FactoryBehaviour::FollowProduct(const Factory& factory, const FactoryValue& value) {
    // Worked out from the stored start, so repeated calls agree on the end. A product of 60
    // seconds that started 45 seconds ago has 15 left, and the timer is set to those 15.
    const DateTime end = factory.ActiveItem->StartedAt.AddSeconds(value.Duration);
    const double left = _timeService->TimeLeft(end).TotalSeconds();
    if (left > 0) {
        _view->RenderProgress(ProductProgress(value.Duration, left), 1, static_cast<float>(left));
        return CompleteProduct(left);
    }
    // Overdue, as after a time away: reported now, so the timer must not report it again.
    _disposable.Dispose();
    _view->RenderProgress(0, 0, 0);
    ReportProduct(factory);
}

void FactoryBehaviour::StartProduct(const Factory& factory, const FactoryValue& value) {
    Factory::Builder started{factory};
    // Only ActiveItem changes here; the sink's goods are not touched. The start is taken from the
    // same clock that FollowProduct and ReportProduct measure with.
    started.ActiveItem = Share(FactoryActiveItem{Guid::NewGuid().ToString(), _timeService->Current()});
    Dispatch(FactoryUpdated{started.Build()});
    CompleteProduct(value.Duration);
}

void FactoryBehaviour::CompleteProduct(double seconds) {
    // Each call replaces the timer before it, so there is at most one, however many updates arrive
    // during a product.
    _disposable.Dispose();
    _disposable = Engine::Timer(seconds).Subscribe(this, [this] {
        // The factory is read again when the timer ends, since the record from the time it was set
        // may be outdated by then.
        if (const Shared<Factory> factory = FirstOrDefault(State()->Factories, HasId(Id()))) ReportProduct(*factory);
    });
}

// Only a running product is reported, once, with all the time since it started.
void FactoryBehaviour::ReportProduct(const Factory& factory) {
    if (!factory.ActiveItem) return;
    // This can be far more than the product's duration: one of 60 seconds that is found 200
    // seconds after its start reports 200.
    const double seconds = _timeService->Since(factory.ActiveItem->StartedAt).TotalSeconds();
    Dispatch(FactoryProductCompleted{factory.Id, static_cast<float>(seconds)});
}

void FactoryBehaviour::OnWorkingChanged(bool isWorking) {
    const Ref<BuildingEffectsBehaviour>& effects = _building->EffectsBehaviour();
    const Shared<Building> building = State()->FindBuilding(Id());
    // A locked building keeps its effects as they are, and so does one without a record.
    if (!effects || !building || building->State == BuildingState::Locked) return;
    if (isWorking) return effects->Work();
    // When the work stops, the effects fall back to the building's own state. In a state other
    // than Active or Idle, such as Broken, they are left alone.
    if (building->State == BuildingState::Active) effects->Active();
    if (building->State == BuildingState::Idle) effects->Idle();
}

void FactoryBehaviour::OnSourceUpdated(const Shared<Source>& source) {
    if (!source) return;
    if (!source->Unlocked) return _sourceView->Owner().SetActive(false);
    _sourceView->Render(source->Value, 0);
}

// Names the settler the factory waits for, while it is not yet working.
void FactoryBehaviour::OnUiTriggerEnter() {
    const Shared<World> world = State();
    const Shared<Building> building = world->FindBuilding(Id());
    // A building without a record counts as waiting, just like a locked or idle one.
    const bool isWaiting =
        !building || building->State == BuildingState::Locked || building->State == BuildingState::Idle;
    const std::string id = Id();
    // The worker is the settler whose own record names this building. Settlers without a building
    // are compared through a blank one, and if none matches, no hint appears.
    const Shared<Npc> worker =
        FirstOrDefault(world->Npc, [&id](const Shared<Npc>& npc) { return OrBlank(npc->Building).Id == id; });
    if (!isWaiting || !worker) return;
    ShowBounce(_noWorkerView->Owner());
    _noWorkerView->Render(*worker);
}

void FactoryBehaviour::HideHint() {
    HideBounce(_noWorkerView->Owner());
}

void FactoryBehaviour::WarnWithoutValue() {
    // OnItemsUpdated comes here on every change, so the flag limits the warning to one for each
    // component.
    if (!std::exchange(_hasWarned, true)) Logger().Warning("[Factory]: No value for factory " + Id() + ". Skip.");
}

}  // namespace Borea
