#pragma once

#include "engine/tween/Tweens.h"

namespace Tarnis::inline TweenExtensions {

/// Moves the object to an offset from a target that may be moving itself.
Engine::Tween FollowMove(Engine::Tweens::Target object, Engine::Tweens::Target target, Base::Vector3 offset,
                         float duration);

/// The same, measured from the point one metre ahead of the target.
Engine::Tween FollowForwardMove(Engine::Tweens::Target object, Engine::Tweens::Target target, Base::Vector3 offset,
                                float duration);

}  // namespace Tarnis::inline TweenExtensions
