/*
 * Flies an arrow to an enemy in 0.2 seconds, then swaps the arrow for its effect and destroys the
 * object half a second later.
 */
#include "character/tools/ArrowBehaviour.h"

#include "character/Homing.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {
namespace {

constexpr float FlightDuration = 0.2f;
constexpr float TargetHeight = 0.5f;
constexpr double DestroyDelay = 0.5;

}  // namespace

void ArrowBehaviour::Describe(Fields& field) {
    field("arrow", _arrow);
    field("arrowVfx", _arrowVfx);
}

Task<> ArrowBehaviour::Render(Ref<SceneObject> enemy) {
    _arrow->SetActive(true);
    // Not awaited, so the turn runs alongside the flight. It aims at where the enemy stood at the
    // shot, while HomeIn gets the enemy itself.
    Tweens::LookAt(Owner(), enemy->Position() + Vector3::Up * TargetHeight, FlightDuration);
    co_await AsTask(HomeIn(Owner(), enemy, TargetHeight, FlightDuration));

    _arrow->SetActive(false);
    _arrowVfx->Play();
    Owner().DestroyAfter(DestroyDelay);
}

}  // namespace Borea
