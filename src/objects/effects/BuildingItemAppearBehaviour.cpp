/*
 * Covers a model's bounds with dust while its scale is tweened from a start to a peak, and on
 * request back again. The overload without arguments runs the plain growth from 0.75 to 1.
 */
#include "objects/effects/BuildingItemAppearBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/AsyncExtensions.h"
#include "objects/effects/Pieces.h"

namespace Borea {

namespace {

constexpr float OriginSize = 0.75f;
constexpr float TargetSize = 1;
constexpr float ParticlesPerUnit = 1;

}  // namespace

void BuildingItemAppearBehaviour::Describe(Fields& field) {
    field.Optional("renderer", _renderer);
    field.Optional("collider", _collider);
    field.Optional("dust", _dustVfx);
    field("scaleDuration", _scaleDuration);
}

Task<> BuildingItemAppearBehaviour::RenderAsync() {
    return RenderAsync(Vector3::One * OriginSize, Vector3::One * TargetSize, false);
}

Task<> BuildingItemAppearBehaviour::RenderAsync(Vector3 startScale, Vector3 animScale, bool backToOrigin) {
    if (!_dustVfx) co_return;
    // Comes before the scale is set, so that the box is measured at the model's present size and
    // not at startScale.
    PuffDust(_dustVfx, Owner().Position(), DustBox(), ParticlesPerUnit);

    // The duration covers both legs of a round trip: 0.35 seconds becomes 0.175 out and 0.175
    // back.
    const float duration = backToOrigin ? _scaleDuration / 2 : _scaleDuration;
    Owner().SetLocalScale(startScale);
    co_await AsTask(Tweens::Scale(Owner(), animScale, duration).SetEase(Ease::OutBack));
    // Not awaited, so a caller that sets the scale on resuming would compete with this tween.
    if (backToOrigin) Tweens::Scale(Owner(), startScale, duration);
}

// Prefers the renderer, then the collider, then a fixed box, which also serves when the collider
// has no bounds to give.
Bounds BuildingItemAppearBehaviour::DustBox() const {
    if (_renderer) return _renderer->WorldBounds();
    const Bounds fallback = Bounds::Around(Owner().Position(), Vector3::One * 2);
    return _collider ? _collider->Bounds().value_or(fallback) : fallback;
}

}  // namespace Borea
