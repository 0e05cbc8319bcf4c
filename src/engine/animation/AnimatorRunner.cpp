#include "engine/animation/AnimatorRunner.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Application.h"

namespace Engine {

AnimatorRunner::AnimatorRunner() {
    App().Add(Phase::Animation, [this] { Tick(); });
}

AnimatorRunner& AnimatorRunner::Current() {
    return App().Instance<AnimatorRunner>();
}

void AnimatorRunner::Enable(Animator& animator) {
    Disable(animator);
    animator._serial = _nextSerial++;
    Wake(animator);
}

void AnimatorRunner::Disable(Animator& animator) {
    if (!animator._serial) return;
    if (animator._isAwake) _awake.erase(Find(animator._serial));
    animator._serial = 0;
    animator._isAwake = false;
}

void AnimatorRunner::Wake(Animator& animator) {
    if (!animator._serial || animator._isAwake) return;
    animator._isAwake = true;
    const auto place = std::ranges::upper_bound(_awake, animator._serial, {}, &Entry::Serial);
    _awake.insert(place, {animator._serial, &animator});
}

std::vector<AnimatorRunner::Entry>::iterator AnimatorRunner::Find(std::uint64_t serial) {
    const auto found = std::ranges::lower_bound(_awake, serial, {}, &Entry::Serial);
    return found != _awake.end() && found->Serial == serial ? found : _awake.end();
}

void AnimatorRunner::Tick() {
    // What a tick sets off may wake, enable or disable others: each turn looks the next one up again. One woken behind
    // the present turn waits for the next frame, and so does one enabled meanwhile.
    const std::uint64_t enabledBefore = _nextSerial;
    std::uint64_t turn = 0;
    for (;;) {
        const auto next = std::ranges::upper_bound(_awake, turn, {}, &Entry::Serial);
        if (next == _awake.end() || next->Serial >= enabledBefore) break;
        turn = next->Serial;
        Animator& animator = *next->Target;
        Guarded([&] { animator.Tick(); });
        // Only one still enabled is still known to be alive.
        const auto ticked = Find(turn);
        if (ticked != _awake.end() && !ticked->Target->NeedsTicks()) {
            ticked->Target->_isAwake = false;
            _awake.erase(ticked);
        }
    }
}

}  // namespace Engine
