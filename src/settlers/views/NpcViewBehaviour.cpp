/*
 * Turns a state into animator flags, shown tools and, where enabled, a chain of random idle
 * variations. RenderState is the way in; the chain runs on a timer held in `_idleRoutine`, which
 * goes on while the state is None and is dropped on any other.
 */
#include "settlers/views/NpcViewBehaviour.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

namespace {

constexpr int IdleVariationsNumber = 8;
constexpr float MinIdleDelay = 7;
constexpr float MaxIdleDelay = 20;

}  // namespace

void NpcViewBehaviour::Describe(Fields& field) {
    field("renderer", _renderer);
    field("animator", _animator);
    field("resqueAudioType", _resqueAudioType);
    field("walkingSpeed", _walkingSpeed);
    field("idleVariations", _idleVariations);
    field("workingObjects", _workingObjects);
}

void NpcViewBehaviour::Awake() {
    _animator->SetFloat("Speed", _walkingSpeed);
}

void NpcViewBehaviour::RenderState(NpcAnimationState state) {
    using enum NpcAnimationState;
    // Every flag is written each time, so at most one is on and the former state needs no
    // clearing; None turns them all off.
    _animator->SetBool("Freezing", state == Freezing);
    _animator->SetBool("Warming", state == Warming);
    _animator->SetBool("Working", state == Working);
    _animator->SetBool("Walking", state == Moving);
    _animator->SetBool("Locking", state == Locking);
    if (_idleVariations) SetIdle(state == None);
    for (const Ref<SceneObject>& tool : _workingObjects) tool->SetActive(state == Working);
}

void NpcViewBehaviour::SetIdle(bool isIdle) {
    if (isIdle) {
        // Rendering None again must not restart a wait under way, or frequent calls could put the
        // variation off for ever.
        if (!_idleRoutine.IsActive()) ScheduleIdleVariation();
        return;
    }
    _animator->SetInteger("IdleType", 0);
    _animator->ResetTrigger("Idle");
    _idleRoutine.Dispose();
}

void NpcViewBehaviour::ScheduleIdleVariation() {
    _idleRoutine = Timer(SharedRandom::Range(MinIdleDelay, MaxIdleDelay)).Subscribe(this, [this] {
        // Picks 1 to 8, the upper bound being excluded; 0 is kept for not idling. The type is set
        // before the trigger, so that it is in place when the trigger is acted on.
        _animator->SetInteger("IdleType", SharedRandom::Range(1, IdleVariationsNumber + 1));
        _animator->SetTrigger("Idle");
        ScheduleIdleVariation();
    });
}

}  // namespace Borea
