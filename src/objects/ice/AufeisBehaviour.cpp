/*
 * Runs a field of ice blocks as a cycle between two stored states. In Process, a broken block is
 * counted at once in memory and in the ledger of the cache service, and reaches the store and the
 * inventory later in a batch. When enough are broken, OnProcessComplete grants the rest and stores
 * Prepare with an end time; OnPrepareComplete goes back to Process once that time runs out, is
 * skipped or is claimed. Changes of the records and of the ledger come in through
 * OnAufeisesUpdated, which draws either the recovery or the progress.
 */
#include "objects/ice/AufeisBehaviour.h"

#include "base/Sequences.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/ice/AufeisHurdleBehaviour.h"
#include "objects/timers/ActivityView.h"
#include "objects/timers/ProgressView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

List<Collectable> Ice(int amount) {
    return {Collectable::Of(CollectableType::Aufeis, amount)};
}

}  // namespace

void AufeisBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("activityView", _activityView);
    field("progressView", _progressView);
    field("breakVfx", _breakVfx);
    field.Inject("_timeService", _timeService);
    field.Inject("_cacheService", _cacheService);
}

bool AufeisBehaviour::TryIntersected(const Ref<Collider>& other) const {
    return Any(_hurdles, [&](const auto& hurdle) { return hurdle->TryIntersected(other); });
}

void AufeisBehaviour::OnInjectComplete() {
    _hurdles = Owner().GetComponentsInChildren<AufeisHurdleBehaviour>();
    // With an AufeisAutoTakePercent of 0.2 and 10 blocks, 8 must be broken by hand and the other 2
    // are granted.
    _autoReceiveCount = RoundToInt((1 - Values()->AufeisAutoTakePercent) * static_cast<float>(_hurdles.size()));
    _activityView->SkipListener().Subscribe(this, &AufeisBehaviour::OnActivitySkip);
    _activityView->ClaimListener().Subscribe(this, &AufeisBehaviour::OnPrepareComplete);
}

void AufeisBehaviour::OnInitialized() {
    _activityView->Initialize(AsStore());
    _activityView->Hide();
    _progressView->Hide();

    // The records have to exist before the loop below, because UpdateView looks each block up in
    // the world and shows nothing new without one.
    if (!Record()) AddRecords();
    for (const auto& hurdle : _hurdles) {
        hurdle->Initialize(AsStore(), _id, _breakVfx);
        hurdle->UpdateView();
        hurdle->HurdleListener().Subscribe(this, &AufeisBehaviour::OnHurdleTriggered);
    }
    // The last blocks of a cycle are stored as taken during the recovery, and have been paid for.
    _takenCount = IsIn(EmitterState::Process) ? CountStored(EmitterState::Receive) : 0;

    Observe([this](const World& world) {
        return FirstOrDefault(world.Aufeises, HasId(_id));
    }).Subscribe(this, &AufeisBehaviour::OnAufeisesUpdated);
    Observe(&World::AufeisHurdles).Subscribe(this, &AufeisBehaviour::OnAufeisesUpdated);
    _ledger = _cacheService->AddedCollectables().Subscribe(this, &AufeisBehaviour::OnAufeisesUpdated);
    // The stored count may already reach the quota. No later hit would finish the cycle then,
    // since OnHurdleTriggered refuses blocks from that point on.
    OnProcessComplete();
}

// The ledger outlives the scene.
void AufeisBehaviour::OnDestroy() {
    // Unsubscribing comes first, so that the removal below does not call back into a field that is
    // going.
    _ledger.Dispose();
    if (!_changes.empty()) _cacheService->RemoveCollectables(UpdateType::Add, Ice(static_cast<int>(_changes.size())));
}

void AufeisBehaviour::OnApplicationFocus(bool focused) {
    // The time left is worked out again from the stored end, so a recovery that ran out in the
    // background ends on return.
    if (focused && Initialized()) OnAufeisesUpdated();
}

Shared<Aufeis> AufeisBehaviour::Record() const {
    return FirstOrDefault(State()->Aufeises, HasId(_id));
}

bool AufeisBehaviour::IsIn(EmitterState state) const {
    return OrBlank(Record()).State == state;
}

Shared<BaseValuesWrapper> AufeisBehaviour::Values() const {
    return Params().Current<ParamsWrapper>()->Values->Default;
}

int AufeisBehaviour::CountStored(EmitterState state) const {
    return CountIf(State()->AufeisHurdles,
                   [&](const auto& block) { return block->RootId == _id && block->State == state; });
}

List<AufeisHurdle> AufeisBehaviour::HurdlesIn(EmitterState state) const {
    // AufeisUpdated is given the whole list, so the blocks of other fields have to pass through it
    // unchanged.
    return Map(State()->AufeisHurdles, [&](const Shared<AufeisHurdle>& block) {
        return block->RootId == _id ? With(block, &AufeisHurdle::State, state) : block;
    });
}

void AufeisBehaviour::AddRecords() {
    const auto asRecord = [&](const auto& hurdle) {
        return Share(AufeisHurdle{hurdle->Id(), _id, EmitterState::Process});
    };
    Dispatch(AufeisAdded{Share(Aufeis{.Id = _id, .State = EmitterState::Process}), Map(_hurdles, asRecord)});
}

void AufeisBehaviour::OnAufeisesUpdated() {
    const auto field = Record();
    if (!field) return;
    // The record may carry a new end, or no recovery any more, so the timer of the earlier one
    // must not fire.
    _recoveryTimer.Dispose();
    field->State == EmitterState::Prepare ? RenderRecovery(*field) : RenderProgress();
}

void AufeisBehaviour::RenderRecovery(const Aufeis& field) {
    const double secondsLeft = _timeService->TimeLeft(field.EndsAt).TotalSeconds();
    // The end may have passed before this field was there to wait for it, and then the regrowth
    // starts without a timer.
    if (secondsLeft <= 0) return OnPrepareComplete();
    const TimeSpan duration = TimeSpan::FromSeconds(Values()->AufeisRecoverySeconds);
    _activityView->Render(ActivityContext(CollectableType::Aufeis, duration, field.EndsAt));
    _progressView->Hide();
    _recoveryTimer = Timer(secondsLeft).Subscribe(this, &AufeisBehaviour::OnPrepareComplete);
}

void AufeisBehaviour::RenderProgress() {
    const int total = CountIf(State()->AufeisHurdles, Where(&AufeisHurdle::RootId, _id));
    // Blocks waiting for their batch are still Process in the store and are counted through the
    // ledger: 3 stored as Receive and 2 in the ledger, out of 10, put the bar at 0.5.
    const int taken =
        _cacheService->AddedCollectables().Value().Safe(CollectableType::Aufeis) + CountStored(EmitterState::Receive);
    _activityView->Hide();
    // The comparison also keeps a field without block records from dividing by zero.
    _progressView->Render(taken >= total ? 1 : static_cast<float>(taken) / static_cast<float>(total));
    if (taken >= total) OnProcessComplete();
}

void AufeisBehaviour::OnHurdleTriggered(const Ref<AufeisHurdleBehaviour>& hurdle) {
    if (IsIn(EmitterState::Process) && _takenCount < _autoReceiveCount && CanCarryMore()) OnTakeHurdle(hurdle);
}

bool AufeisBehaviour::CanCarryMore() const {
    const auto capacity = FirstOrDefault(Params().Current<ParamsWrapper>()->Character->Capacities,
                                         Where(&CapacityValue::Type, CollectableType::Aufeis));
    const int carried = CompositeCollectable{State()->Character->Collectables}.Safe(CollectableType::Aufeis);
    // Waiting blocks are not in the inventory yet and count as carried: with a maximum of 20, 18
    // carried and 2 waiting refuse the next one. Without an enabled capacity there is no limit.
    return !capacity || !capacity->Enabled || carried + std::ssize(_changes) < capacity->MaxAmount;
}

void AufeisBehaviour::OnTakeHurdle(const Ref<AufeisHurdleBehaviour>& hurdle) {
    const auto taken = With(State()->FindAufeisHurdle(hurdle->Id()), &AufeisHurdle::State, EmitterState::Receive);
    // The count and the waiting list are updated before anyone is told, because the change of the
    // ledger leads back into RenderProgress.
    ++_takenCount;
    _changes.push_back(taken);
    _onHurdleSubject.OnNext(hurdle);
    _cacheService->AddCollectables(UpdateType::Add, Ice(1));

    _batchTimer.Dispose();
    // Each block starts the wait anew: blocks taken at 0, 0.3 and 0.7 seconds go out together at
    // 1.2.
    _batchTimer = Timer(UpdateDelay).Subscribe(this, &AufeisBehaviour::ApplyChanges);
    // The record is handed over, since the world still has this block as Process until the batch
    // is dispatched.
    hurdle->UpdateView(taken);
    OnProcessComplete();
}

void AufeisBehaviour::ApplyChanges() {
    // The list is emptied before the dispatch, so a call that comes back during it finds nothing
    // to grant a second time.
    const List<AufeisHurdle> changes = std::exchange(_changes, {});
    if (changes.empty()) return;
    Dispatch(AufeisHurdleUpdated{changes});
    Grant(changes.Count());
    _cacheService->RemoveCollectables(UpdateType::Add, Ice(changes.Count()));
}

void AufeisBehaviour::Grant(int amount) {
    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Add, ResourceSourceType::Hurdle, Ice(amount)});
}

void AufeisBehaviour::OnProcessComplete() {
    if (_takenCount < _autoReceiveCount || !IsIn(EmitterState::Process)) return;
    // Blocks broken by hand are paid for by their batches, so only the remainder is granted here:
    // 10 blocks with 8 taken give 2. The count drops to zero before the dispatch, which stops a
    // nested call at the check above.
    Grant(static_cast<int>(_hurdles.size()) - std::exchange(_takenCount, 0));

    const DateTime now = _timeService->Current();
    const Aufeis recovering{_id, EmitterState::Prepare, now, now.AddSeconds(Values()->AufeisRecoverySeconds)};
    Dispatch(AufeisUpdated{Share(recovering), HurdlesIn(EmitterState::Prepare)});
    UpdateViewsAsync().Forget();
}

void AufeisBehaviour::OnPrepareComplete() {
    // A batch that came after the regrowth would take its blocks again.
    ApplyChanges();
    // The timer, a claim, a skip and a render may all end the same recovery; the first one changes
    // the state and the others stop here.
    if (!IsIn(EmitterState::Prepare)) return;
    _takenCount = 0;
    Dispatch(AufeisUpdated{With(Record(), &Aufeis::State, EmitterState::Process), HurdlesIn(EmitterState::Process)});
    UpdateViewsAsync().Forget();
}

// Moves the end of the recovery forward: with 90 seconds left, a skip of 60 stores an end 30
// seconds away, and a skip of 120 completes it at once.
void AufeisBehaviour::OnActivitySkip(int seconds) {
    const auto field = Record();
    const DateTime endsAt = field->EndsAt.AddSeconds(-seconds);
    if (endsAt <= _timeService->Current()) return OnPrepareComplete();
    Dispatch(AufeisUpdated{With(field, &Aufeis::EndsAt, endsAt), State()->AufeisHurdles});
}

Task<> AufeisBehaviour::UpdateViewsAsync() {
    // The blocks read their new records a frame after the dispatch. Those still standing when a
    // cycle completes break together here.
    co_await NextFrame(DestroyToken());
    for (const auto& hurdle : _hurdles) hurdle->UpdateView();
}

}  // namespace Borea
