/*
 * Fires a random idle trigger after a random delay, over and over, each switch setting the timer
 * for the next. Start lets the chain begin only with an animator and at least one trigger, which
 * Switch relies on without checking again.
 */
#include "settlers/views/IdleAnimationSwitcher.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

void IdleAnimationSwitcher::Describe(Fields& field) {
    field("minIdleDelay", _minIdleDelay);
    field("maxIdleDelay", _maxIdleDelay);
    field("idleTriggers", _idleTriggers);
}

void IdleAnimationSwitcher::Start() {
    _animator = Owner().GetComponent<Animator>();
    if (_animator && !_idleTriggers.empty()) ScheduleSwitch();
}

void IdleAnimationSwitcher::ScheduleSwitch() {
    Timer(SharedRandom::Range(_minIdleDelay, _maxIdleDelay)).Subscribe(this, &IdleAnimationSwitcher::Switch);
}

void IdleAnimationSwitcher::Switch() {
    // All are cleared, as the last pick is not remembered; the same one may come twice running.
    for (const std::string& trigger : _idleTriggers) _animator->ResetTrigger(trigger);
    _animator->SetTrigger(PickRandom(_idleTriggers));
    ScheduleSwitch();
}

}  // namespace Borea
