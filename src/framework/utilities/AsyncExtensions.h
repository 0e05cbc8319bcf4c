#pragma once

#include <functional>

#include "base/Task.h"
#include "engine/tween/Tween.h"

namespace Tarnis::inline AsyncExtensions {

/// Completes with the tween, and is cancelled when that is killed first; a tween of no length gives a completed task.
/// Takes over the tween's complete and kill callbacks. With a token it takes the update callback too, and kills the
/// tween at its first update after the token is cancelled.
Base::Task<> AsTask(const Engine::Tween& tween, Base::CancellationToken token = {});

/// Counts from one number to another, a step each frame, and always ends on the target.
Base::Task<> RecountFrameBased(int origin, int target, std::function<void(int)> callback, double totalSeconds);

}  // namespace Tarnis::inline AsyncExtensions
