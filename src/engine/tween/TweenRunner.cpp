/*
 * Advances the tweens once per frame in the tweens phase, and drops those that were killed or
 * taken over by a sequence.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/Application.h"

namespace Engine {

TweenRunner::TweenRunner() {
    App().Add(Phase::Tweens, [this] { Advance(); });
}

std::vector<Tween> TweenRunner::Find(const Lifetime* targetOrId) const {
    std::vector<Tween> found;
    if (!targetOrId) return found;
    for (const auto& tween : _tweens) {
        if (!tween->IsNested && (tween->Options.Target == targetOrId || tween->Options.Id == targetOrId))
            found.emplace_back(tween);
    }
    return found;
}

void TweenRunner::Advance() {
    const FrameTime& time = GameTime();
    // Callbacks may add tweens, which can move the vector's storage. The count is therefore fixed
    // beforehand and elements are reached by index, and removal waits until the loop is over.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!tween.IsNested) tween.Advance(tween.Options.IsUnscaled ? time.UnscaledDelta : time.Delta);
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsKilled() || tween->IsNested; });
}

}  // namespace Engine
