/*
 * Decides which cargo model the train shows and how large it is. The model follows the required
 * goods of an open monitored sink or of the train's tier, whichever was reported last. The scale
 * follows the loading sink, both as the world has it and as the cache service reports it, and is
 * worked out again whenever a journey starts or ends. These paths meet in RefreshScale, where a
 * moving train outranks the state of the sink.
 */
#include "buildings/train/TrainVisualBehaviour.h"

#include "base/Sequences.h"
#include "buildings/train/TrainAnimationBehaviour.h"
#include "buildings/train/TrainRules.h"
#include "buildings/train/TrainSendCollectablesBehaviour.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"

namespace Borea {

namespace {

constexpr const char* SinkId = TrainSendCollectablesBehaviour::SinkId;

}  // namespace

void TrainVisualBehaviour::Data::Describe(Fields& field) {
    field("collectableType", CollectableType);
    field("visualRoot", VisualRoot);
}

void TrainVisualBehaviour::Describe(Fields& field) {
    field("visualsData", _visualsData);
    field("monitoringSinksIds", _monitoringSinksIds);
    field("resourcesScaleRoot", _resourcesScaleRoot);
    field("questFocusRoot", _questFocusRoot);
    field.Inject("_cacheService", _cacheService);
}

void TrainVisualBehaviour::Initialize(Ref<TrainAnimationBehaviour> animationBehaviour, WorldStore store) {
    _animationBehaviour = std::move(animationBehaviour);
    StoreBehaviour::Initialize(std::move(store));
}

std::shared_ptr<IProgressObject> TrainVisualBehaviour::ProgressObject() const {
    return std::make_shared<DefaultProgressObject>(ObjectId, 0);
}

void TrainVisualBehaviour::OnInitialized() {
    Observe([](const World& world) {
        return world.FindSink(SinkId);
    }).Subscribe(this, [this](const Shared<Sink>& sink) { RefreshScale(sink); });
    // Every world, since a monitored sink may open or fill without any other change that it could be told by.
    Subscribe(this, &TrainVisualBehaviour::OnMonitoredSinks);
    Observe(&World::Train).Subscribe(this, &TrainVisualBehaviour::OnTrainChanged);

    _cacheService->Sinks().Subscribe(this, [this](const List<Sink>& inFlight) {
        // A list without the loading sink leaves the scale alone.
        if (const auto sink = FirstOrDefault(inFlight, HasId(SinkId))) RefreshScale(sink);
    });
    // The move notification carries no sink, so the overload without arguments fetches it from the
    // world.
    _animationBehaviour->MoveListener().Subscribe(this, [this] { RefreshScale(); });
}

void TrainVisualBehaviour::OnMonitoredSinks(const Shared<World>& world) {
    const auto open = FirstOrDefault(world->Sinks, [this](const Shared<Sink>& sink) {
        return Contains(_monitoringSinksIds, sink->Id) && sink->Unlocked && !sink->Completed;
    });
    // When no monitored sink is open, the model shown last stays. With several open, the first in
    // the world's order decides.
    if (open) RefreshVisual(open->Required);
}

void TrainVisualBehaviour::OnTrainChanged(const Shared<Train>& train) {
    if (!train) return;
    const auto tier = TrainRules::FindTier(*Params().Current<ParamsWrapper>(), train->CurrentRideIndex);
    if (tier) RefreshVisual(tier->RequiredCollectables);
}

void TrainVisualBehaviour::RefreshVisual(const List<Collectable>& collectables) {
    // All models go off first, so at most one is on afterwards, and none if no model fits the
    // goods.
    for (const Data& data : _visualsData) data.VisualRoot->SetActive(false);
    // The order of the models decides, not that of the goods: with models for A and B, a list of B
    // then A shows model A.
    const auto shown = std::ranges::find_if(_visualsData, [&](const Data& data) {
        return Any(collectables, [&](const Shared<Collectable>& goods) { return goods->Type == data.CollectableType; });
    });
    if (shown != _visualsData.end()) shown->VisualRoot->SetActive(true);
}

void TrainVisualBehaviour::RefreshScale() {
    RefreshScale(State()->FindSink(SinkId));
}

void TrainVisualBehaviour::RefreshScale(const Shared<Sink>& sink) {
    if (!State()->Train) return;
    // Full size while leaving, whatever the sink says, since it is removed soon after the
    // departure.
    if (_animationBehaviour->IsMovingFromStation()) return _resourcesScaleRoot->SetLocalScale(Vector3::One);
    if (_animationBehaviour->IsMovingToStation()) return _resourcesScaleRoot->SetLocalScale(Vector3::Zero);
    // Without a sink the last scale stays. Cargo scaled to zero on the way in therefore stays so
    // until the next loading sink, which starts at 0.5.
    if (sink) _resourcesScaleRoot->SetLocalScale(Vector3::One * TrainRules::LoadShare(*sink));
}

}  // namespace Borea
