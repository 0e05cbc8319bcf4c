/*
 * Keeps a heap of items in step with one source record and hands it to the character on touch. A
 * change of the record reaches OnSourceChanged, which lays the missing items through PutAsync.
 * Entering the trigger, or goods landing while the character stands there, leads to
 * TakeFromSource, which empties the record, adds the goods to the inventory and flies the items to
 * the character. Both paths share _currentAmount, which is updated before the first wait or
 * dispatch, since either can bring the next change.
 */
#include "objects/sources/SourceBehaviour.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/actions/CharacterActions.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/Tags.h"
#include "objects/sources/CollectableFlyBehaviour.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {
namespace {

constexpr double AudioCollectCooldown = 0.15;
constexpr float ScaleDuration = 0.15f;
constexpr float AppearDuration = 0.1f;
constexpr float FlyDuration = 0.6f;
constexpr float FlyStartHeight = 0.5f;
constexpr float FlyStartScale = 0.3f;
constexpr float FlyJumpForce = 1.5f;

/// Where new goods jump from; none when they pop up in place.
std::optional<Vector3> OriginOfGoods(const Source& source) {
    // A missing position and one within 0.00001 of the world's origin are treated alike, as no
    // origin.
    const Vector3 from = AsVector3(source.LastUpdatePosition.value_or(Point3::Zero));
    return from.SqrMagnitude() < 1e-10f ? std::nullopt : std::optional(from);
}

}  // namespace

void SourceBehaviour::Describe(Fields& field) {
    field("container", _containerRoot);
    field.Optional("palette", _palette);
    field.Optional("puff", _puffVfx);
    _layout.Describe(field);
    field("itemsRotation", _itemsRotation);
    field("itemsScale", _itemsScale);
    field("collectScaleCurve", _collectScaleCurve);
    field("upDuration", _upDuration);
    field("upRadius", _upRadius);
    field("upHeight", _upHeight);
    field("upDelay", _upDelay);
    field("downDuration", _downDuration);
    field("floorDelay", _floorDelay);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_audioService", _audioService);
}

void SourceBehaviour::OnInitialized() {
    // The palette is shown when items are added, so a pile whose record is empty starts without
    // it.
    if (_palette) _palette->SetActive(false);
    Observe([this](const World& world) {
        return world.FindSource(_id);
    }).Subscribe(this, &SourceBehaviour::OnSourceChanged);
}

void SourceBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Tag() != ObjectTags::Character) return;
    // Must be set before the taking, which passes it to each item as the target of its flight.
    _character = other.Owner();
    TakeFromSource();
}

void SourceBehaviour::OnTriggerExit(Collider& other) {
    if (other.Tag() == ObjectTags::Character) _character = nullptr;
}

void SourceBehaviour::OnSourceChanged(const Shared<Source>& source) {
    if (!source) return;
    // With no previous record the pile is being shown for the first time: it is moved into place,
    // and its goods pop up at once, without a jump or a delay.
    const Shared<Source> previous = std::exchange(_latestSource, source);
    if (!previous || previous->Position != source->Position) MoveTo(*source);

    // A record of 5 with 3 already counted lays 2 more. An equal or smaller amount lays nothing,
    // so the emptied record that TakeFromSource dispatches passes without effect.
    const int added = (source->Value ? source->Value->Amount : 0) - _currentAmount;
    if (added <= 0) return;
    ShowPalette(true);
    const float itemDelay = previous ? AppearDuration / static_cast<float>(added) : 0;
    PutAsync(source->Value->Type, added, previous ? OriginOfGoods(*source) : std::nullopt, itemDelay).Forget();
}

void SourceBehaviour::MoveTo(const Source& source) {
    Owner().SetPosition(AsVector3(source.Position));
    Owner().SetRotation(AsQuaternion(source.Rotation));
}

void SourceBehaviour::ShowPalette(bool shown) {
    // Returning when nothing changes also keeps the puff from playing again.
    if (!_palette || _palette->ActiveSelf() == shown) return;
    if (_puffVfx) _puffVfx->Play();
    _palette->SetActive(shown);
}

Task<> SourceBehaviour::PutAsync(CollectableType type, int amount, std::optional<Vector3> from, float itemDelay) {
    // The token is fetched once, at the start, so a later Restart ends this run and leaves the
    // next one alone.
    const CancellationToken token = _source.Token();
    // Counted before the first wait: if the record grows again while items are still coming, just
    // the further ones are added.
    _currentAmount += amount;

    std::vector<Task<>> landings;
    for (int i = 0; i < amount; ++i) {
        // The pauses add up, as each is waited for in turn: with a delay of 0.02 s, the items
        // start at about 0, 0.02, 0.06 and 0.12 s.
        if (const float pause = itemDelay * static_cast<float>(i); pause > 0) co_await Delay(pause, token);
        const Item item = TakeFromPool(type);
        // The number of items so far is the index of the new one, so the slot must be worked out
        // before the item is added.
        const Vector3 slot = _layout.ItemPosition(static_cast<int>(_collectables.size()), Owner().Rotation());
        _collectables.push_back(item);
        landings.push_back(AsTask(from ? JumpIn(item, *from, slot) : PopUp(item, slot)));
    }
    co_await WhenAll(std::move(landings));
    // Goods that land around a waiting character are taken without a new trigger, unless this run
    // was cancelled meanwhile.
    if (_character && !token.IsCancellationRequested()) TakeFromSource();
}

Tween SourceBehaviour::PopUp(const Item& item, Vector3 slot) const {
    item.Object->SetLocalPose(slot, Quaternion::Euler(_itemsRotation), Vector3::Zero);
    return Tweens::Scale(item.Object, _itemsScale, ScaleDuration).SetEase(Ease::OutBack);
}

Tween SourceBehaviour::JumpIn(const Item& item, Vector3 from, Vector3 slot) const {
    // The origin is a place in the world, while the slot and the jump are in the container's
    // space.
    const Vector3 start = _containerRoot->InverseTransformPoint(from + Vector3::Up * FlyStartHeight);
    item.Object->SetLocalPose(start, SharedRandom::Rotation(), Vector3::One * FlyStartScale);
    if (const AudioTrackType sound = GetCollectableAppearSound(item.Type); sound != AudioTrackType::None) {
        _audioService->PlayTrack(sound, Owner());
    }
    return Tweens::NewSequence(item.Object)
        .Append(Tweens::LocalJump(item.Object, slot, FlyJumpForce, 1, FlyDuration))
        .Join(Tweens::Scale(item.Object, _itemsScale, FlyDuration))
        .Join(Tweens::LocalRotate(item.Object, _itemsRotation, FlyDuration, RotateMode::Beyond360))
        .SetEase(Ease::OutSine);
}

void SourceBehaviour::TakeFromSource() {
    const auto source = State()->FindSource(_id);
    if (!source || !source->Value) return;

    const Shared<Collectable> value = source->Value;
    // Emptied first, since the dispatches may lead a producer to fill it again.
    const std::vector<Item> items = std::exchange(_collectables, {});
    // The count must be 0 before the dispatches, so that a refill of 4 is seen as 4 new items.
    _currentAmount = 0;
    // Ends a laying that is still under way. The inventory still gets the record's whole amount,
    // however many items had appeared.
    _source.Restart();
    ShowPalette(false);

    Dispatch(SourceUpdated{With(source, &Source::Value, Collectable::Of(value->Type, 0))});
    Dispatch(InventoryUpdated{AsInventoryType(value->Type), UpdateType::Add, ResourceSourceType::Source, {value}});
    TakeCollectables(items);
}

void SourceBehaviour::TakeCollectables(const std::vector<Item>& items) {
    if (items.empty()) return;
    if (items.front().Type == CollectableType::Soft) _audioService->PlayTrack(AudioTrackType::TakeSoft, Owner());

    const int count = static_cast<int>(items.size());
    // Items leave in the reverse of the order in which they were laid, so the top goes first: of
    // 10, index 9 starts and index 0 ends, and that one is marked as the last.
    for (int taken = 1; taken <= count; ++taken) {
        const int layersAbove = taken / _layout.LayerSize();
        TakeAsync(items[count - taken], _character, _floorDelay * static_cast<float>(layersAbove), taken == count)
            .Forget();
    }
}

// The item and the target are copies, since the caller's list ends and _character may be cleared
// while this still waits.
Task<> SourceBehaviour::TakeAsync(Item item, Ref<SceneObject> target, float delay, bool isLast) {
    // It may still be on its way to the grid.
    Tweens::Kill(item.Object);
    // The stopped tween may have left any scale, even 0, and the flight takes the scale it finds
    // as its full size.
    item.Object->SetLocalScale(Vector3::One * _itemsScale);
    if (delay > 0) co_await Delay(delay, DestroyToken());

    const Vector3 rise{SharedRandom::Range(-_upRadius, _upRadius), target->Position().Y + _upHeight,
                       SharedRandom::Range(-_upRadius, _upRadius)};
    // The turn outlasts the rise by _upDelay, so with the defaults the item hangs for 0.03 s at
    // the top before it flies off.
    co_await AsTask(Tweens::NewSequence(item.Object)
                        .Append(Tweens::Move(item.Object, rise, _upDuration).SetRelative())
                        .Join(Tweens::Rotate(item.Object, SharedRandom::Rotation(), _upDuration + _upDelay)));

    PlayFlySound(item.Type);
    // Turns the flight's callback into something that can be awaited.
    const CompletionSource<> landing{this};
    const CollectableFlyOptions flight{
        .FlightDuration = _downDuration, .WithRotation = true, .ScaleCurve = _collectScaleCurve};
    item.Flight->FlyToTarget(target, flight, [landing] { landing.TrySetResult(); });
    co_await landing.Task();
    // Released after the landing, as the pool may hand the object out again from here on.
    _objectsPool.at(item.Type).Release(item.Object);
    // One call for the whole pile, however many items it had.
    if (isLast) co_await Ads().InterstitialAsync(InterstitialCollectablesTake{});
}

void SourceBehaviour::PlayFlySound(CollectableType type) {
    if (_audioLock.IsActive()) return;
    const auto track = _audioService->InGameAudioConfig().Collectables().TryGetFlyTrackType(type);
    if (!track) return;
    _audioService->PlayTrack(*track, Owner());
    // The lock starts once a sound has been played, so a type without a track doesn't silence the
    // others. Items that fly off within 0.15 s of each other share one sound.
    _audioLock = Timer(AudioCollectCooldown).Subscribe(this, [this] { _audioLock.Dispose(); });
}

SourceBehaviour::Item SourceBehaviour::TakeFromPool(CollectableType type) {
    // The pool for a type is made when its first item is needed.
    if (!_objectsPool.contains(type)) _objectsPool[type] = {_collectablesService->FindObject(type), _containerRoot};
    const Ref<SceneObject> object = _objectsPool[type].Get();
    const auto flight = object->GetComponent<CollectableFlyBehaviour>();
    // A recycled object still has the component from its first use, so it is added just once.
    return {object, flight ? flight : object->AddComponent<CollectableFlyBehaviour>(), type};
}

}  // namespace Borea
