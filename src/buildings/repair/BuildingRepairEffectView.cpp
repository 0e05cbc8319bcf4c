/*
 * Animates the pieces under a root from a raised, randomly turned start to the place and rotation
 * they had. PlayConstruction starts a flight with a fresh token, FlyAllAsync staggers the pieces,
 * and FlyIn starts the tweens of one piece.
 */
#include "buildings/repair/BuildingRepairEffectView.h"

#include "base/Random.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "objects/effects/Pieces.h"

namespace Borea {

void BuildingRepairEffectView::Describe(Fields& field) {
    field("repairingRoot", _repairingRoot);
    field.Optional("constructionParticle", _constructionParticle);
    field("delay", _delay);
    field("animationDuration", _animationDuration);
    field("yOffset", _yOffset);
}

Task<> BuildingRepairEffectView::PlayConstruction() {
    const Task<> flight = FlyAllAsync(_playing.Restart());

    // An interrupted flight is completed rather than killed, so that the next finds every piece in its place.
    if (co_await flight.Settled()) Tweens::Complete(this);
}

Task<> BuildingRepairEffectView::FlyAllAsync(CancellationToken token) {
    _repairingRoot->SetActive(true);
    const auto elements = PiecesOf(*_repairingRoot);
    // Shrinking the pieces before the first one flies keeps those still waiting from showing in
    // place.
    for (const auto& element : elements) element->SetLocalScale(Vector3::Zero);
    for (const auto& element : elements) {
        FlyIn(element);
        co_await RealDelay(_delay, token);
    }
    // The last piece still needs its flight time. Eight pieces at the default 0.125 and 0.25
    // seconds take 8 * 0.125 + 0.25 = 1.25 seconds.
    co_await RealDelay(_animationDuration, token);
}

void BuildingRepairEffectView::FlyIn(const Ref<SceneObject>& element) {
    const auto anyAngle = [] { return static_cast<float>(SharedRandom::Range(0, 360)); };
    // The resting place must be read before the piece is moved, since the tweens lead back to it.
    const Vector3 position = element->Position();
    const Quaternion rotation = element->Rotation();

    element->SetActive(true);
    element->SetPosition(position + Vector3::Up * _yOffset);
    element->SetEulerAngles({anyAngle(), anyAngle(), anyAngle()});
    // The shared id lets PlayConstruction complete these tweens together after an interruption.
    Tweens::Scale(element, 1, _animationDuration).SetId(this);
    Tweens::Move(element, position, _animationDuration).SetId(this);
    Tweens::Rotate(element, rotation, _animationDuration).SetId(this);

    if (!_constructionParticle) return;
    _constructionParticle->Owner().SetPosition(element->Position());
    _constructionParticle->Play();
}

}  // namespace Borea
