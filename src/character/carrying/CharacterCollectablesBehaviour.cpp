/*
 * Creates short-lived views of gained items and flies them from their source to the character, or
 * drops them on the ground. Flying items pass through Render, which gives each a random path and
 * limits how often the sound plays. The views destroy themselves on arrival, so callers neither
 * hold nor wait for them.
 */
#include "character/carrying/CharacterCollectablesBehaviour.h"

#include "base/Random.h"
#include "character/CharacterRules.h"
#include "character/pickups/CollectableDropBehaviour.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

constexpr float MinSoundsInterval = 0.04f;
constexpr float RiseDuration = 0.25f;
// Longer than the rise it starts with, so an item still turns for 0.1 seconds after reaching its
// highest point.
constexpr float SpinDuration = 0.35f;
constexpr float ApproachDuration = 0.25f;
constexpr float ArrivalScale = 0.5f;

}  // namespace

void CharacterCollectablesBehaviour::Describe(Fields& field) {
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_audioService", _audioService);
    field.Inject("_boosterService", _boosterService);
}

void CharacterCollectablesBehaviour::Update() {
    if (_soundsIntervalTimer > 0) _soundsIntervalTimer -= GameTime().Delta;
}

void CharacterCollectablesBehaviour::RenderSingle(CollectableType type, Vector3 source, float height) {
    // A type without a template shows nothing and raises no error.
    if (const Template item = _collectablesService->FindObject(type)) Render(item.Instantiate(), source, height);
}

void CharacterCollectablesBehaviour::RenderFake(CollectableType type, Vector3 source, float height) {
    if (type == CollectableType::None) return;
    const Shared<ParamsWrapper> params = CharacterRules::ParamsOf(*this);
    const bool isPowerful = _boosterService->Active(BoosterType::Powerful);
    const float factor = isPowerful ? PlayerExtensions::Factor(params->Character->Boosters, BoosterType::Powerful) : 1;
    // Rounded up, so a fraction still shows an item: a random 3 with a factor of 1.5 gives 4.5 and
    // thus 5 items.
    const int count = CeilToInt(factor * static_cast<float>(params->Values->Default->HurdleDamageRange->Random()));
    for (int i = 0; i < count; ++i) RenderSingle(type, source, height);
}

void CharacterCollectablesBehaviour::RenderDrop(CollectableType type, Vector3 source) {
    const Template item = _collectablesService->FindDropObject(type);
    if (!item) return;
    if (const auto drop = item.Instantiate()->GetComponent<CollectableDropBehaviour>()) drop->Render(source);
}

void CharacterCollectablesBehaviour::Render(const Ref<SceneObject>& view, Vector3 source, float height) {
    view->SetPosition(source);
    view->SetRotation(SharedRandom::Rotation());
    // Items rendered in the same frame share one sound. Of five, the first plays it and sets the
    // timer to 0.04; the other four find it above 0 and stay silent.
    if (_soundsIntervalTimer <= 0) {
        _audioService->PlayTrack(GetResourcesClaimedSound(), Owner());
        _soundsIntervalTimer = MinSoundsInterval;
    }

    const float x = SharedRandom::Range(-1.f, 1.f);
    const float z = SharedRandom::Range(-1.f, 1.f);
    const float y = SharedRandom::Range(0.5f, 1.f);
    // With a height of 2 the item rises to between 2.5 and 3 above its source. The end point is
    // read now, one unit above the character, and does not follow if the character walks on.
    Tweens::NewSequence(view)
        .Append(Tweens::Move(view, source + Vector3{x, height + y, z}, RiseDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Rotate(view, SharedRandom::Rotation(), SpinDuration).SetEase(Ease::InQuad))
        .Append(Tweens::Move(view, Owner().Position() + Vector3::Up, ApproachDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(view, ArrivalScale, ApproachDuration).SetEase(Ease::InQuad))
        .OnComplete([view] { view->Destroy(); });
}

}  // namespace Borea
