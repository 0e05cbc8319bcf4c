#include "settlers/views/DogVisualBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

namespace {

/// Each dog starts after a wait of its own, so that a pack does not move in step.
constexpr float MaxStartDelay = 0.5f;

}  // namespace

void DogVisualBehaviour::Describe(Fields& field) {
    field("animator", _animator);
    field("rope", _rope);
    field("connections", _connections);
}

void DogVisualBehaviour::Start() {
    Timer(SharedRandom::Range(0.f, MaxStartDelay)).Subscribe(this, &DogVisualBehaviour::Begin);
}

void DogVisualBehaviour::Begin() {
    _animator->SetBool(SharedRandom::Range(0, 2) == 0 ? "Warming" : "Working", true);
    Every(Phase::Effects).Subscribe(this, &DogVisualBehaviour::ConnectRope);
}

void DogVisualBehaviour::ConnectRope() {
    _rope->SetPoints(Map(_connections, [](const Ref<SceneObject>& point) { return point->Position(); }));
}

}  // namespace Borea
