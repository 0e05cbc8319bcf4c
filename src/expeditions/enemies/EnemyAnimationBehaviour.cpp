/*
 * Passes what the wolf does on to its animator: two lasting values, speed and anger, and two
 * one-shot triggers. The four names below must match the parameters in the animator's setup.
 */
#include "expeditions/enemies/EnemyAnimationBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace Borea {
namespace {

constexpr std::string_view SpeedParameter = "Speed";
constexpr std::string_view AngryParameter = "Angry";
constexpr std::string_view AttackTrigger = "Attack";
constexpr std::string_view HitTrigger = "Hit";

}  // namespace

void EnemyAnimationBehaviour::Describe(Fields& field) {
    field("animator", _animator);
}

void EnemyAnimationBehaviour::SetSpeed(float speed) {
    _animator->SetFloat(SpeedParameter, speed);
}

void EnemyAnimationBehaviour::SetAngry(bool isAngry) {
    _animator->SetBool(AngryParameter, isAngry);
}

void EnemyAnimationBehaviour::RenderAttack() {
    // Any bite request still pending is cleared before the new one is set, as for the flinch
    // below.
    _animator->ResetTrigger(AttackTrigger);
    _animator->SetTrigger(AttackTrigger);
}

void EnemyAnimationBehaviour::RenderHit() {
    _animator->ResetTrigger(HitTrigger);
    _animator->SetTrigger(HitTrigger);
}

}  // namespace Borea
