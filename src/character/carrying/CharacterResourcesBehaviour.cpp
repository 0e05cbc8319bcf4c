/*
 * Delivers carried goods to the sinks that the character touches, one sink at a time. A contact
 * starts MoveCollectables, which sends the goods as separate pieces spread over a time from a
 * table, and then passes on to another touched sink. _transfers remembers the touched sinks, each
 * with its own cancellation, so a transfer that is interrupted by a newer contact can be started
 * again later. Each piece is handed to its sink on departure; the flight, drawn from the ice stack
 * or an object pool, is for show.
 */
#include "character/carrying/CharacterResourcesBehaviour.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "character/carrying/CharacterAufeisBehaviour.h"
#include "character/carrying/Delivery.h"
#include "character/pickups/CollectableDestroyableBehaviour.h"
#include "character/sensing/CharacterPhysicsBehaviour.h"
#include "commerce/offers/IOffersUiService.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/haptics/IHapticService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/sinks/SinkBehaviour.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/haptics/GameHapticClips.h"
#include "ui/collectables/ICollectablesUiService.h"

namespace Borea {
namespace {

constexpr float FlyDuration = 0.5f;
constexpr float FlyHeight = 1;
constexpr float ScaleAmount = 0.75f;
constexpr float RotationAmount = 360;
constexpr double AudioSpendCooldown = 0.1;
/// How often a sink that is not yet available is looked at again.
constexpr double AvailabilityDelay = 0.1;
/// For a count that the table has no row for.
constexpr float FallbackTransferTime = 1;

}  // namespace

void SinkTime::Describe(Fields& field) {
    field("count", Count);
    field("time", Time);
}

void CharacterResourcesBehaviour::Describe(Fields& field) {
    field("physics", _physicsBehaviour);
    field("aufeis", _aufeisBehaviour);
    field("sinkRoot", _sinkRoot);
    field("sinkTimes", _sinkTimes);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_collectablesUiService", _collectablesUiService);
    field.Inject("_audioService", _audioService);
    field.Inject("_cacheService", _cacheService);
    field.Inject("_offersUiService", _offersUiService);
}

void CharacterResourcesBehaviour::OnInjectComplete() {
    _physicsBehaviour->SinkListener().Subscribe(this, &CharacterResourcesBehaviour::OnSinkTriggered);
}

void CharacterResourcesBehaviour::OnDestroy() {
    // The list is emptied before the cancelling, so code that a cancel sets off finds no transfers
    // left.
    for (const Transfer& transfer : std::exchange(_transfers, {})) transfer.Running.Cancel();
}

void CharacterResourcesBehaviour::OnSinkTriggered(const SinkContact& contact) {
    if (!contact.Entered) return EndTransfer(contact.Sink);
    if (!contact.Sink || !contact.Sink->Active()) return;

    // Stops what is running, including an earlier run for this same sink, but keeps the entries so
    // that TryRunNextCollectable can return to them. The sink's own entry then gets a fresh token
    // from Restart.
    for (const Transfer& transfer : _transfers) transfer.Running.Cancel();
    if (!State()->FindSink(contact.Sink->Id())) return;
    auto transfer = std::ranges::find(_transfers, contact.Sink, &Transfer::Sink);
    if (transfer == _transfers.end()) transfer = _transfers.insert(transfer, {contact.Sink, {}});
    MoveCollectables(contact.Sink, transfer->Running.Restart()).Forget();
}

void CharacterResourcesBehaviour::EndTransfer(const Ref<SinkBehaviour>& sink) {
    const auto transfer = std::ranges::find(_transfers, sink, &Transfer::Sink);
    if (transfer == _transfers.end()) return;
    transfer->Running.Cancel();
    _transfers.erase(transfer);
}

// Drops the finished sink along with destroyed ones, then starts the most recently added of the
// rest. The finished entry is not cancelled here, as its coroutine is the caller and still has
// work to do.
void CharacterResourcesBehaviour::TryRunNextCollectable(const Ref<SinkBehaviour>& previousSink) {
    std::erase_if(_transfers,
                  [&](const Transfer& transfer) { return !transfer.Sink || transfer.Sink == previousSink; });
    if (!_transfers.empty()) OnSinkTriggered({_transfers.back().Sink, true});
}

// Leaving the sink cancels the token and thereby ends the waiting. Pieces already sent fly on,
// since RenderNext gets no token.
Task<> CharacterResourcesBehaviour::MoveCollectables(Ref<SinkBehaviour> sink, CancellationToken token) {
    while (sink && !sink->Available()) co_await Delay(AvailabilityDelay, token);
    const Shared<Sink> record = sink ? PredictedRecord(sink->Id()) : nullptr;
    if (!record) co_return TryRunNextCollectable(sink);

    const CompositeCollectable inventory =
        CombinedInventory(*State()).Decrease(_cacheService->RemovedCollectables().Value());
    const auto goods = Delivery::Deliverable(record->Left(), inventory);
    const float seconds = TransferTime(Sum(goods, &Collectable::Amount));
    const auto pieces = Shuffle(Delivery::AsPieces(goods, seconds));
    for (const Shared<Collectable>& piece : pieces) {
        if (!sink) break;
        RenderNext(sink, piece).Forget();
        // Five pieces in 1 second leave at intervals of 0.2. Without pieces the loop body does not
        // run, so the divisor is at least 1.
        co_await Delay(seconds / static_cast<float>(pieces.size()), token);
    }

    // Comes before the check for missing goods, so the next sink does not have to wait for an
    // overlay.
    TryRunNextCollectable(sink);
    if (sink) co_await CheckIfNotEnough(record, inventory, sink);
}

Shared<Sink> CharacterResourcesBehaviour::PredictedRecord(const std::string& id) const {
    // A record in the cache wins over the one in the state.
    return FirstOr(_cacheService->Sinks().Value(), Where(&Sink::Id, id), State()->FindSink(id));
}

float CharacterResourcesBehaviour::TransferTime(int itemCount) const {
    // Takes the last row whose count is not above the item count, so the rows must be in ascending
    // order. With rows for 1, 5 and 10, seven items use the row for 5. A time of 0 or less leads
    // to the fallback.
    const float time = LastOrDefault(_sinkTimes, [&](const SinkTime& row) { return row.Count <= itemCount; }).Time;
    if (time > 0) return time;
    Logger().Warning(Format("[Character]: No sink time for {0} items", itemCount));
    return FallbackTransferTime;
}

Task<> CharacterResourcesBehaviour::RenderNext(Ref<SinkBehaviour> sink, Shared<Collectable> piece) {
    PlaySpendSound();
    // Read before the flight, as the sink may be gone by the time the piece lands; after
    // AddCollectable the sink is not touched again.
    const Vector3 target = sink->Target();
    sink->AddCollectable(piece);
    if (piece->Type == CollectableType::Aufeis) {
        co_await _aufeisBehaviour->Decrease(target);
    } else {
        co_await Decrease(target, piece->Type);
    }
    Haptic().Accumulate(Share(SinkClip{"sink-default", 0}));
}

void CharacterResourcesBehaviour::PlaySpendSound() {
    // Pieces can leave faster than this; those that find the lock set stay silent until the timer
    // clears it after 0.1 seconds.
    if (std::exchange(_audioLocked, true)) return;
    _audioService->PlayTrack(GetRandomResourcesSpendSound(), Owner());
    Timer(AudioSpendCooldown).Subscribe(this, [this] { _audioLocked = false; });
}

Task<> CharacterResourcesBehaviour::Decrease(Vector3 target, CollectableType type) {
    const Ref<SceneObject> object = TakeCollectable(type);
    if (!object) co_return;
    // A pooled object still has the reduced scale from its previous flight.
    object->SetLocalScale(Vector3::One);
    object->SetPosition(_sinkRoot->Position());
    object->SetRotation(SharedRandom::Rotation());

    co_await AsTask(Tweens::NewSequence(object)
                        .Append(Tweens::Jump(object, target, FlyHeight, 1, FlyDuration))
                        .Join(Tweens::Scale(object, ScaleAmount, FlyDuration))
                        .Join(Tweens::Rotate(object, {0, RotationAmount, 0}, FlyDuration, RotateMode::Beyond360)));
    ReleaseCollectable(type, object).Forget();
}

// The pool for a type is created on first use. Without a template the result is empty and the
// caller skips the flight, though the sink already has the piece.
Ref<SceneObject> CharacterResourcesBehaviour::TakeCollectable(CollectableType type) {
    if (!_objectsPool.contains(type)) {
        const Template item = _collectablesService->FindObject(type);
        if (!item) return {};
        _objectsPool.emplace(type, ObjectPool(item, Owner()));
    }
    return _objectsPool.at(type).Get();
}

Task<> CharacterResourcesBehaviour::ReleaseCollectable(CollectableType type, Ref<SceneObject> object) {
    if (const auto destroyable = object->GetComponent<CollectableDestroyableBehaviour>()) {
        object->SetParent(nullptr);
        // The object goes back to the pool after this wait, so it cannot be handed out for a new
        // flight in the meantime.
        co_await destroyable->DestroyAsync();
    }
    _objectsPool.at(type).Release(object);
}

}  // namespace Borea
