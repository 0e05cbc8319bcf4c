/*
 * Turns a finished ride into goods on the station. The ride's start time in the world drives a
 * countdown; a claim, or a skip that reaches the end, hides it and queues the journey to the
 * station. The callback of that journey puts the ride's goods on the piles and then dispatches the
 * end of the ride. _isArriving is up from the claim to that callback and turns away further claims
 * and skips. The piles are ordinary world sources found by their ids, so what they hold lives in
 * the store and not here.
 */
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"

#include "base/Sequences.h"
#include "buildings/ads/BuildingAdBehaviour.h"
#include "buildings/train/TrainAnimationBehaviour.h"
#include "buildings/train/TrainRules.h"
#include "buildings/train/TrainSendCollectablesBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InterfaceFields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/timers/ActivityRules.h"
#include "objects/timers/ActivityView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void TrainReceiveCollectablesBehaviour::Describe(Fields& field) {
    field("sourceParents", _sourceParents);
    field("activityView", _activityView);
    field("trainActivityIcon", _trainActivityIcon);
    field("adBehaviours", _adBehaviours);
    field.Optional("unloadFrom", _unloadFrom);
    field.Inject("_timeService", _timeService);
}

void TrainReceiveCollectablesBehaviour::Initialize(Ref<TrainAnimationBehaviour> animationBehaviour, WorldStore store) {
    _animationBehaviour = std::move(animationBehaviour);
    StoreBehaviour::Initialize(std::move(store));
}

void TrainReceiveCollectablesBehaviour::OnInitialized() {
    _activityView->Initialize(AsStore());
    _activityView->SkipListener().Subscribe(this, &TrainReceiveCollectablesBehaviour::OnTrainRideSkip);
    _activityView->ClaimListener().Subscribe(this, &TrainReceiveCollectablesBehaviour::OnTrainRideComplete);
    InitAdBehaviours();
    // This covers a train that the world already has. CreateSources passes over ids that the world
    // knows, so a further call from OnTrainChanged adds nothing twice.
    if (State()->Train) CreateSources();
    Observe(&World::Train).Subscribe(this, &TrainReceiveCollectablesBehaviour::OnTrainChanged);
}

void TrainReceiveCollectablesBehaviour::InitAdBehaviours() {
    // AdvertKinds returns one entry for each advert object and pads with None, so kinds[i] is in
    // range below. With three objects and two kinds the third gets None and is switched off.
    const auto kinds =
        TrainRules::AdvertKinds(*Params().Current<ParamsWrapper>(), static_cast<int>(_adBehaviours.size()));
    for (std::size_t i = 0; i < _adBehaviours.size(); ++i) {
        if (const auto ads = _adBehaviours[i]->GetComponent<BuildingAdBehaviour>())
            ads->Initialize(AsStore(), kinds[i]);
        _adBehaviours[i]->SetActive(kinds[i] != CollectableType::None);
    }
}

void TrainReceiveCollectablesBehaviour::OnTrainChanged(const Shared<Train>& train) {
    for (const auto& place : _sourceParents) place->SetActive(train != nullptr);
    if (!train) return _activityView->Hide();

    CreateSources();
    // The view stays hidden while the train rolls in, so that nothing claims the ride twice.
    if (_isArriving) return;
    RenderRide(*train);
}

void TrainReceiveCollectablesBehaviour::RenderRide(const Train& train) {
    const Shared<TrainRideItem> ride = train.TrainRide;
    if (!ride) return _activityView->Hide();
    // A start that is still ahead of the virtual clock leaves the view as it was, neither drawn
    // nor hidden.
    if (ride->StartedAt > _timeService->Current()) return;

    const int seconds = TrainRules::RideSeconds(*Params().Current<ParamsWrapper>(), train.CurrentRideIndex);
    const TimeSpan duration = TimeSpan::FromSeconds(seconds);
    // The context takes the moment of the end, not the time left. Without a tier the duration is
    // 0, so the end equals the start and the countdown is already over.
    _activityView->Render(ActivityContext(_trainActivityIcon, duration, ride->StartedAt + duration));
}

void TrainReceiveCollectablesBehaviour::CreateSources() {
    // The ids are rebuilt on each call, also for sources that exist already, because Piles finds
    // the arrival piles through this list.
    _sourceIds.clear();
    for (std::size_t i = 0; i < _sourceParents.size(); ++i) {
        const std::string id = SourcePrefixId + std::to_string(i);
        _sourceIds.push_back(id);
        const Shared<World> world = State();
        // A source that exists keeps the goods it holds. A new one starts with kind None and
        // amount 0, which PileFor accepts for any kind.
        if (world->FindSource(id)) continue;
        const SceneObject& place = *_sourceParents[i];
        Dispatch(SourceAdded{Share(Source{.Id = id,
                                          .SourceType = SourceType::Train,
                                          .Locality = world->Locality,
                                          .Unlocked = true,
                                          .Value = Collectable::Of(CollectableType::None, 0),
                                          .Position = AsPoint3(place.Position()),
                                          .Rotation = AsQuat(place.Rotation())})});
    }
}

void TrainReceiveCollectablesBehaviour::OnTrainRideSkip(int skipSeconds) {
    const Shared<Train> train = State()->Train;
    if (_isArriving || !train || !train->TrainRide) return;

    const Shared<TrainRideItem> ride = train->TrainRide;
    const int seconds = TrainRules::RideSeconds(*Params().Current<ParamsWrapper>(), train->CurrentRideIndex);
    if (SkipFinishes(ride->StartedAt, static_cast<float>(seconds), skipSeconds, _timeService->Current())) {
        return OnTrainRideComplete();
    }
    // A skip moves the start back rather than shortening the ride. With a ride of 60 seconds begun
    // at second 100, a skip of 30 sets the start to 70, and the end moves from 160 to 130.
    Dispatch(TrainRideUpdated{With(ride, &TrainRideItem::StartedAt, ride->StartedAt.AddSeconds(-skipSeconds))});
}

// A reward that lands while the train rolls in would otherwise bring its goods twice.
void TrainReceiveCollectablesBehaviour::OnTrainRideComplete() {
    const Shared<Train> train = State()->Train;
    if (_isArriving || !train || !train->TrainRide) return;

    // The flag goes up before the journey is queued, so a second claim finds it set. The callback
    // holds the ride itself and unloads what was claimed, whatever the world's train holds by
    // then.
    _isArriving = true;
    _activityView->Hide();
    const Shared<TrainRideItem> ride = train->TrainRide;
    _animationBehaviour->MoveToStation([this, ride] { OnArrived(ride); });
}

void TrainReceiveCollectablesBehaviour::OnArrived(const Shared<TrainRideItem>& ride) {
    for (const Shared<Collectable>& goods : ride->CollectableToReceive) {
        // What fits no pile stays behind, and so does all that comes after it.
        if (!SpawnCollectable(*goods)) break;
    }
    // The flag has to fall before the dispatch: OnTrainChanged returns before RenderRide while it
    // is up, and would not draw the state that follows the ride.
    _isArriving = false;
    Dispatch(TrainRideFinished{ride->Id});
}

List<Source> TrainReceiveCollectablesBehaviour::Piles() const {
    return Filter(State()->Sources, [this](const Shared<Source>& source) { return Contains(_sourceIds, source->Id); });
}

bool TrainReceiveCollectablesBehaviour::SpawnCollectable(const Collectable& goods) {
    // The piles are read anew for each of the goods, so one filled a moment ago counts as taken.
    // With two empty piles, the first kind takes the first pile and a different kind then goes to
    // the second.
    const Shared<Source> pile = TrainRules::PileFor(Piles(), goods.Type);
    if (!pile) return false;
    Source::Builder next{*TrainRules::Loaded(pile, goods)};
    if (_unloadFrom) next.LastUpdatePosition = AsPoint3(_unloadFrom->Position());
    Dispatch(SourceUpdated{next.Build()});
    return true;
}

}  // namespace Borea
