/*
 * Carries goods from the character into a sink's record, and shows the outcome before it is
 * stored. Incoming pieces gather in `_changes` and are entered in the cache service, whose
 * predicted sinks come back through `OnCacheUpdated` to the view. After a pause the whole run is
 * dispatched as one `SinkUpdated`, and its ledger entries are released. The stored record arrives
 * through `OnSinkUpdated`, the only place here that asks for completion.
 */
#include "objects/sinks/SinkBehaviour.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/sinks/BaseSinkView.h"
#include "objects/sinks/SinkColliderBehaviour.h"

namespace Borea {
namespace {

/// Factories and the counter use up what their sinks hold, so those never complete.
bool IsFinished(const Sink& sink) {
    return sink.Ready() && sink.Type != SinkType::Factory && sink.Type != SinkType::Counter;
}

}  // namespace

void SinkBehaviour::Describe(Fields& field) {
    field("view", _sinkView);
    field("collider", _sinkCollider);
    field("dropTarget", _dropTarget);
    field.Inject("_cacheService", _cacheService);
}

void SinkBehaviour::Initialize(WorldStore store, std::string id) {
    _id = std::move(id);
    StoreBehaviour::Initialize(std::move(store));
}

bool SinkBehaviour::Available() const {
    return _sinkView->Available();
}

bool SinkBehaviour::Active() const {
    const auto sink = Record();
    return sink && Any(sink->Left(), [](const auto& left) { return left->Amount > 0; });
}

Vector3 SinkBehaviour::Target() const {
    const auto sink = Record();
    return sink && sink->TargetPosition ? AsVector3(*sink->TargetPosition) : _dropTarget->Position();
}

void SinkBehaviour::AddCollectable(const Shared<Collectable>& collectable) {
    if (collectable) AddCollectables({*collectable}, false);
}

void SinkBehaviour::AddCollectables(const CompositeCollectable& collectables, bool instant) {
    const auto sink = Record();
    if (!sink) return;

    _changes = _changes.value_or(CompositeCollectable{}).Increase(collectables);
    _cacheService->AddCollectables(UpdateType::Remove, collectables.Collectables());
    // The stored record holds nothing of this run yet, so the whole run so far goes with it, not
    // just the new pieces.
    _cacheService->AddSink(sink, _changes->Collectables());

    // Each piece restarts the delay: pieces at 0, 0.3 and 0.6 seconds are stored together at 1.1.
    // An instant delivery also takes along what was waiting, and no timer is left to fire on an
    // empty `_changes`.
    _updateDisposable.Dispose();
    if (instant) return ApplyChanges();
    _updateDisposable = Timer(UpdateDelay).Subscribe(this, &SinkBehaviour::ApplyChanges);
}

void SinkBehaviour::Destroy() {
    DestroyAsync().Forget();
}

void SinkBehaviour::OnInjectComplete() {
    _sinkCollider->TriggerListener().Subscribe(this, [this](bool isInside) { _sinkView->SetInside(isInside); });
    _cacheService->Sinks().Subscribe(this, &SinkBehaviour::OnCacheUpdated);
}

void SinkBehaviour::OnInitialized() {
    _sinkView->Initialize(AsStore());
    Observe([this](const World& world) { return world.FindSink(_id); }).Subscribe(this, &SinkBehaviour::OnSinkUpdated);
    // `DefaultSinkView` keeps its standing time at zero while locked, so there the wait begins
    // only after `LookDelay`.
    _sinkView->SetLock(true);
    Timer(LookDelay).Subscribe(this, [this] { _sinkView->SetLock(false); });
}

// The ledger outlives the scene. A batch that was never stored is still in the inventory.
void SinkBehaviour::OnDestroy() {
    _updateTokenSource.Cancel();
    if (_changes) ReleaseLedger(*_changes);
}

// Null before initialization or once the sink has left the world, so callers must test it.
Shared<Sink> SinkBehaviour::Record() const {
    return Initialized() ? State()->FindSink(_id) : nullptr;
}

// Needs `_changes` to be set, which holds for both the timer and the instant path. It is emptied
// before the dispatch, so that goods arriving meanwhile start a new run. If the record has gone or
// is completed, the run is not stored, but its ledger entries are still released.
void SinkBehaviour::ApplyChanges() {
    const CompositeCollectable changes = *std::exchange(_changes, std::nullopt);
    if (const auto sink = Record(); sink && !sink->Completed) {
        // Adds to the amounts as they are now, not as they were when the run began.
        const CompositeCollectable current = CompositeCollectable{sink->Current}.Increase(changes);
        Dispatch(SinkUpdated{With(sink, &Sink::Current, current.Collectables())});
    }
    ReleaseLedger(changes);
}

void SinkBehaviour::ReleaseLedger(const CompositeCollectable& changes) {
    _cacheService->RemoveCollectables(UpdateType::Remove, changes.Collectables());
    _cacheService->RemoveSink(Share(Sink{.Id = _id}));
}

void SinkBehaviour::OnSinkUpdated(const Shared<Sink>& sink) {
    // A completed record is no longer drawn, which leaves the view as it is until the sink is
    // removed.
    if (!sink || sink->Completed) return;
    UpdateView(sink).Forget();
    // Waits a frame, so that the store is not changed from within its own notification.
    if (IsFinished(*sink)) DispatchNextFrame(SinkCompleted{_id});
}

// A predicted full sink changes the view only; completion waits for the stored record.
void SinkBehaviour::OnCacheUpdated(const List<Sink>& sinks) {
    if (const auto predicted = FirstOrDefault(sinks, HasId(_id))) UpdateView(predicted).Forget();
}

// The record is held by value because it is used again after the wait. Each call restarts the
// token source, so a newer update replaces the wait of an older one and the box gets the latest
// record.
Task<> SinkBehaviour::UpdateView(Shared<Sink> sink) {
    Owner().SetPosition(AsVector3(sink->Position));
    Owner().SetRotation(AsQuaternion(sink->Rotation));
    // A finished sink vanishes at once unless its view has a removal effect. Such a view is drawn
    // full and stays until `DestroyAsync`.
    if (IsFinished(*sink) && !_sinkView.As<ISinkDestroyable>()) {
        _sinkView->Owner().SetActive(false);
    } else {
        _sinkView->Render(*sink);
    }

    // The box follows the canvas, which is laid out at the end of the frame.
    co_await NextFrame(_updateTokenSource.Restart());
    _sinkCollider->Refresh(this, *sink);
}

Task<> SinkBehaviour::DestroyAsync() {
    if (const auto view = _sinkView.As<ISinkDestroyable>()) co_await view->DestroyAsync();
    Owner().Destroy();
}

}  // namespace Borea
