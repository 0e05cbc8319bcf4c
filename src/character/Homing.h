#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/Framework.h"

namespace Borea {

/// Moves an object to a point `height` above a target, wherever that goes meanwhile. If the target is destroyed, the
/// flight ends where it was last.
inline Tween HomeIn(const Ref<SceneObject>& object, const Ref<SceneObject>& target, float height, float duration) {
    const auto lastSeen = std::make_shared<Vector3>(target->Position());
    return Tweens::Value(object, 0.f, 1.f, duration, [=, start = object->Position()](float progress) {
        if (target) *lastSeen = target->Position();
        object->SetPosition(LerpUnclamped(start, *lastSeen + Vector3::Up * height, progress));
    });
}

}  // namespace Borea
