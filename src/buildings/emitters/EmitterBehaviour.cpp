/*
 * Runs the cycle of a field that is kept in the store as an Emitter record: Prepare grows, Process
 * is ripe, and Receive is empty and leads straight on to Prepare. Handlers dispatch a changed copy
 * of the record, and the observer of that record passes it to OnEmitterUpdated, which drives the
 * tiles and the views. The building's record starts the cycle, parks it at None when the building
 * breaks and lets it start over after that. Growth is measured against the stored EndsAt, so it
 * goes on while the scene is closed.
 */
#include "buildings/emitters/EmitterBehaviour.h"

#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/emitters/EmitterTileBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/timers/ActivityView.h"
#include "objects/timers/ProgressView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

/// Seconds between two looks at the clock while the field grows.
constexpr double IntervalLoopDuration = 0.5;

}  // namespace

void EmitterBehaviour::Describe(Fields& field) {
    field("building", _buildingBehaviour);
    field("effects", _effectsBehaviour);
    field("activityView", _activityView);
    field("progressView", _progressView);
    field("tiles", _tiles);
    field.Inject("_timeService", _timeService);
}

std::string EmitterBehaviour::Id() const {
    return _buildingBehaviour ? _buildingBehaviour->Id() : std::string{};
}

void EmitterBehaviour::OnInjectComplete() {
    _activityView->SkipListener().Subscribe(this, &EmitterBehaviour::OnActivitySkip);
    // A claim ripens the field without a look at the clock; OnPrepareComplete only checks that the
    // stored field is still growing.
    _activityView->ClaimListener().Subscribe(this, [this] { OnPrepareComplete(Record()); });
}

void EmitterBehaviour::OnInitialized() {
    _activityView->Initialize(AsStore());
    HideViews();
    // The tiles are set up before the store is observed, because the observers below drive them.
    for (const auto& tile : _tiles) {
        tile->Initialize(AsStore());
        tile->CompleteListener().Subscribe(this, &EmitterBehaviour::OnTileCompleted);
    }

    const std::string id = Id();
    Observe(BuildingRecord(id)).Subscribe(this, &EmitterBehaviour::OnBuilderUpdated);
    Observe([id](const World& world) {
        return FirstOrDefault(world.Emitters, HasId(id));
    }).Subscribe(this, [this](const Shared<Emitter>& emitter) { OnEmitterUpdated(emitter).Forget(); });
}

void EmitterBehaviour::OnDestroy() {
    _timerDisposable.Dispose();
    _takingUp.Cancel();
}

Shared<Emitter> EmitterBehaviour::Record() const {
    return FirstOrDefault(State()->Emitters, HasId(Id()));
}

Shared<EmitterValue> EmitterBehaviour::Value() const {
    const auto& emitters = Params().Current<ParamsWrapper>()->Emitters;
    return emitters ? FirstOrDefault(emitters->Values, HasId(Id())) : nullptr;
}

double EmitterBehaviour::ProcessingSeconds() const {
    const auto value = Value();
    return value ? value->ProcessingSeconds : 0;
}

Shared<Emitter> EmitterBehaviour::Restarted(const Emitter& emitter) const {
    Emitter copy = emitter;
    copy.StartsAt = _timeService->Current();
    copy.EndsAt = copy.StartsAt.AddSeconds(ProcessingSeconds());
    return Share(std::move(copy));
}

float EmitterBehaviour::HarvestedShare(const Emitter& emitter) const {
    // With 4 tiles and 3 of them harvested this is 0.75. The check for no tiles keeps the division
    // from a zero.
    if (_tiles.empty() || emitter.Received.Count() == 0) return 0;
    return static_cast<float>(emitter.Received.Count()) / static_cast<float>(_tiles.size());
}

void EmitterBehaviour::HideViews() {
    _activityView->Hide();
    _progressView->Hide();
}

void EmitterBehaviour::StopCheck() {
    _timerDisposable.Dispose();
}

void EmitterBehaviour::OnBuilderUpdated(const Shared<Building>& building) {
    if (!building) return;
    const auto emitter = Record();
    if (emitter && building->State == BuildingState::Broken) return OnBrokenUpdated(*emitter);
    if (emitter) {
        // None is how OnBrokenUpdated parks the field. Receive then leads to StartNextGrowth, so a
        // repaired building grows a whole new crop and does not resume the old one.
        if (emitter->State == EmitterState::None)
            Dispatch(EmitterUpdated{With(emitter, &Emitter::State, EmitterState::Receive)});
        return;
    }
    if (building->State == BuildingState::Locked) return;
    const DateTime now = _timeService->Current();
    Dispatch(EmitterAdded{Share(Emitter{
        .Id = Id(), .State = EmitterState::Prepare, .StartsAt = now, .EndsAt = now.AddSeconds(ProcessingSeconds())})});
}

// The growth stops with the building: a check left running would ripen the broken field.
void EmitterBehaviour::OnBrokenUpdated(const Emitter& emitter) {
    StopCheck();
    // A state still waiting for the building's effects must not be taken up after the field has
    // been parked.
    _takingUp.Cancel();
    for (const auto& tile : _tiles) tile->Receive();
    Emitter parked = emitter;
    parked.State = EmitterState::None;
    // All tiles count as harvested while the field is parked; StartNextGrowth empties the list
    // again.
    parked.Received = Map(_tiles, [](const auto& tile) { return tile->Id(); });
    Dispatch(EmitterUpdated{Share(std::move(parked))});
    HideViews();
}

Task<> EmitterBehaviour::OnEmitterUpdated(Shared<Emitter> emitter) {
    // A record whose state was already taken up is ignored, so a change of its times or of its
    // harvested tiles alone renders nothing here. Whoever dispatches such a change updates the
    // views itself.
    if (!emitter || emitter->State == EmitterState::None || emitter->State == _currentState) co_return;
    EnsureInjected();
    // Without configuration this leaves before _currentState is set, so a later update in the same
    // state is tried again.
    if (!Value()) co_return;

    // Set before the wait below: the restarted copy dispatched there has the same state and would
    // otherwise be taken up a second time.
    _currentState = emitter->State;
    StopCheck();
    emitter = co_await UpdateAfterEffectAsync(emitter);

    switch (_currentState) {
        case EmitterState::Prepare: RenderGrowth(*emitter); break;
        case EmitterState::Process: RenderRipe(*emitter); break;
        case EmitterState::Receive: StartNextGrowth(); break;
        default: break;
    }
}

Task<Shared<Emitter>> EmitterBehaviour::UpdateAfterEffectAsync(Shared<Emitter> emitter) {
    if (!_effectsBehaviour || !_effectsBehaviour->IsBusy()) co_return emitter;
    // Restart ends an earlier wait, so just the newest state goes on, and the destroy token ends
    // the wait together with the component.
    const CancellationSource wait = CancellationSource::LinkedTo({_takingUp.Restart(), DestroyToken()});
    co_await WaitUntil([this] { return !_effectsBehaviour->IsBusy(); }, wait.Token());
    // The times are counted from the end of the effects, so the wait costs the field none of its
    // growth.
    const auto restarted = Restarted(*emitter);
    Dispatch(EmitterUpdated{restarted});
    co_return restarted;
}

void EmitterBehaviour::RenderGrowth(const Emitter& emitter) {
    HideViews();
    // A field that ran out while the scene was closed ripens at once, without showing any growth.
    if (_timeService->Current() >= emitter.EndsAt) return OnPrepareComplete(Share(emitter));
    const double left = _timeService->TimeLeft(emitter.EndsAt).TotalSeconds();
    const double seconds = ProcessingSeconds();
    // With 600 seconds configured and 150 left, this is 1 - 150 / 600 = 0.75. Each tile then grows
    // from 0.75 to 1 in a random 105 to 150 seconds, so no plant is late. The clamp covers a
    // stored end that lies further off than the configured time.
    const float percent = seconds > 0 ? static_cast<float>(std::clamp(1 - left / seconds, 0.0, 1.0)) : 1.f;
    for (const auto& tile : _tiles) tile->Prepare(percent, static_cast<float>(left));
    RenderTimer(emitter);
}

void EmitterBehaviour::RenderRipe(const Emitter& emitter) {
    _activityView->Hide();
    _progressView->Render(HarvestedShare(emitter));
    // Tiles that were harvested earlier in this cycle stay empty, also when the record comes from
    // an earlier session.
    for (const auto& tile : _tiles) Contains(emitter.Received, tile->Id()) ? tile->Receive() : tile->Process();
}

void EmitterBehaviour::StartNextGrowth() {
    HideViews();
    // A tile ignores a state that it is already in, so it has to leave the last cycle's state
    // before the next Prepare can plant anew.
    for (const auto& tile : _tiles) tile->Receive();
    const auto emitter = Record();
    if (!emitter) return;
    Emitter growing = *Restarted(*emitter);
    growing.State = EmitterState::Prepare;
    growing.Received = {};
    Dispatch(EmitterUpdated{Share(std::move(growing))});
}

void EmitterBehaviour::RenderTimer(const Emitter& emitter) {
    const auto value = Value();
    const TimeSpan duration = TimeSpan::FromSeconds(ProcessingSeconds());
    _activityView->Render(
        ActivityContext(value ? value->CollectableType : CollectableType::None, duration, emitter.EndsAt));
    _progressView->Hide();

    StopCheck();
    const Shared<Emitter> growing = Share(emitter);
    // The check keeps its own copy of the record and so its own EndsAt. Whoever moves the end must
    // call RenderTimer again to replace the check.
    _timerDisposable = Interval(IntervalLoopDuration).StartWith({}).Subscribe(this, [this, growing] {
        if (_timeService->Current() > growing->EndsAt) OnPrepareComplete(growing);
    });
}

// Only a growing field ripens: a claim, skip or check that comes late finds it harvested or broken.
void EmitterBehaviour::OnPrepareComplete(const Shared<Emitter>& emitter) {
    _activityView->Hide();
    StopCheck();
    const auto stored = Record();
    if (!emitter || !stored || stored->State != EmitterState::Prepare) return;
    const auto ripe = With(emitter, &Emitter::State, EmitterState::Process);
    Dispatch(EmitterUpdated{ripe});
    // The store's observer may bring the same record too. Whichever call comes second finds
    // _currentState at Process and returns.
    OnEmitterUpdated(ripe).Forget();
}

void EmitterBehaviour::OnTileCompleted(const Ref<EmitterTileBehaviour>& tile) {
    const auto emitter = Record();
    // A tile counts once per cycle and only in a ripe field, so a repeated or late harvest changes
    // nothing.
    if (!emitter || emitter->State != EmitterState::Process || Contains(emitter->Received, tile->Id())) return;
    const int total = static_cast<int>(_tiles.size());
    Emitter harvested = *emitter;
    harvested.Received = emitter->Received.With(tile->Id());
    // With 4 tiles, the third harvest leaves the field in Process with a share of 0.75, and the
    // fourth moves it to Receive.
    const bool isLast = harvested.Received.Count() >= total;
    harvested.State = isLast ? EmitterState::Receive : EmitterState::Process;
    tile->Receive();
    if (isLast) {
        _progressView->Hide();
    } else {
        _progressView->Render(HarvestedShare(harvested));
    }
    // Sent before the emitter's update, because the last harvest starts the next growth, whose new
    // plants replace the tile's HurdleId.
    Dispatch(HurdleRemoved{tile->HurdleId()});
    Dispatch(EmitterUpdated{Share(std::move(harvested))});
}

void EmitterBehaviour::OnActivitySkip(int seconds) {
    const auto emitter = Record();
    if (!emitter || emitter->State != EmitterState::Prepare) return;
    // With 300 seconds left, a skip of 120 moves the end to 180 seconds from now, while a skip of
    // 300 or more ripens the field at once.
    if (_timeService->Current().AddSeconds(seconds) >= emitter->EndsAt) return OnPrepareComplete(emitter);
    const auto skipped = With(emitter, &Emitter::EndsAt, emitter->EndsAt.AddSeconds(-seconds));
    Dispatch(EmitterUpdated{skipped});
    // The state is still Prepare, so OnEmitterUpdated ignores this record and the timer has to be
    // renewed here.
    RenderTimer(*skipped);
}

}  // namespace Borea
