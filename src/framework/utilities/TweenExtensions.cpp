/*
 * Builds tweens that follow a moving target by animating the gap to it and not a fixed world
 * position.
 */
#include "framework/utilities/TweenExtensions.h"

#include "engine/scene/SceneObject.h"

namespace Tarnis::inline TweenExtensions {

using namespace Engine;

namespace {

Tween Follow(Tweens::Target object, Tweens::Target target, float ahead, Vector3 offset, float duration) {
    // Worked out anew at each use. With a gap going from -10 to 2, the halfway value is -4, so a
    // target now at 12 puts the object at 8.
    const auto anchor = [target, ahead] { return target->Position() + target->Forward() * ahead; };
    const auto get = [object, anchor] { return object->Position() - anchor(); };
    const auto set = [object, anchor](Vector3 present) { object->SetPosition(anchor() + present); };
    return Tweens::To(object, get, set, offset, duration).SetLink(target);
}

}  // namespace

Tween FollowMove(Tweens::Target object, Tweens::Target target, Vector3 offset, float duration) {
    return Follow(object, target, 0, offset, duration);
}

Tween FollowForwardMove(Tweens::Target object, Tweens::Target target, Vector3 offset, float duration) {
    return Follow(object, target, 1, offset, duration);
}

}  // namespace Tarnis::inline TweenExtensions
