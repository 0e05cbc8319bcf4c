/*
 * Plays one frame piece's entrance: it is lifted, shrunk and tilted, then tweened back to the
 * resting place that Initialize stores, so Initialize has to run before RenderAsync.
 */
#include "buildings/effects/BuildingFrameAppearBehaviour.h"

#include "base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/AsyncExtensions.h"
#include "objects/effects/Pieces.h"

namespace Borea {

namespace {

/// Degrees.
constexpr float RotationStartSpread = 45;
constexpr float OriginSize = 0.75f;
constexpr float TargetSize = 1;
constexpr float ParticlesPerUnit = 2;

}  // namespace

void BuildingFrameAppearBehaviour::Initialize(Ref<MeshRenderer> renderer, Template dustVfx) {
    _renderer = std::move(renderer);
    _dustVfx = std::move(dustVfx);
    _restPosition = Owner().LocalPosition();
}

Task<> BuildingFrameAppearBehaviour::RenderAsync() {
    const float tilt = SharedRandom::Range(-RotationStartSpread, RotationStartSpread);
    Owner().SetLocalPose(_restPosition + Vector3::Up, Quaternion::Euler({0, 0, tilt}), Vector3::One * OriginSize);

    // Only the resting position is remembered, so a piece ends with no local rotation and a scale
    // of 1, whatever it had before.
    Tweens::LocalRotate(Owner(), Quaternion::Identity, Duration).SetEase(Ease::OutBack);
    Tweens::Scale(Owner(), TargetSize, Duration).SetEase(Ease::OutBack);
    // Only the move is awaited. The three tweens share Duration, so the dust takes its bounds from
    // the landed piece.
    co_await AsTask(Tweens::LocalMove(Owner(), Axis::Y, _restPosition.Y, Duration));
    PuffDust(_dustVfx, Owner().Position(), _renderer->JointBounds(Owner().Name()), ParticlesPerUnit);
}

}  // namespace Borea
