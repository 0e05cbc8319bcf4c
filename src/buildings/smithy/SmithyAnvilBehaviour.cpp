#include "buildings/smithy/SmithyAnvilBehaviour.h"

#include "buildings/audio/SmithyHits.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

namespace {

/// Seconds of the squash, and of the spring back.
constexpr float SquashDuration = 0.05f;
constexpr float ReleaseDuration = 0.15f;

}  // namespace

void SmithyAnvilBehaviour::Describe(Fields& field) {
    field("anvil", _anvil);
    field("sparks", _sparks);
}

void SmithyAnvilBehaviour::Awake() {
    App().Instance<SmithyHits>().OnSmithyAnimationHit.Subscribe(this, &SmithyAnvilBehaviour::Hit);
}

// A blow that lands while the anvil is still squashed starts from where it is.
void SmithyAnvilBehaviour::Hit() {
    _sequence.Kill();
    _sparks->Play();

    const float rest = _anvil->LocalScale().X;
    _sequence = Tweens::NewSequence(this)
                    .Append(Tweens::Scale(_anvil, Axis::X, 1.1f * rest, SquashDuration))
                    .Join(Tweens::Scale(_anvil, Axis::Y, 0.9f * rest, SquashDuration))
                    .Join(Tweens::Scale(_anvil, Axis::Z, 1.1f * rest, SquashDuration))
                    .Append(Tweens::Scale(_anvil, Vector3::One * rest, ReleaseDuration));
}

}  // namespace Borea
