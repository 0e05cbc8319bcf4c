#pragma once

#include <array>

#include "engine/tween/AnimationCurve.h"

/// The shapes of the tweens that do not go straight from start to end. Time runs from 0 to 1.
namespace Engine::TweenPaths {

/// The height of a row of hops, each a parabola of height 1.
float Hops(float progress, int count);

/// From 0 out to 1 and back in ever smaller swings. `elasticity`, from 0 to 1, is how far they go past the start.
AnimationCurve Punch(int swings, float elasticity);

/// From 0 and back to it in swings that die away, for each axis, within -1 to 1. Each swing goes back the way the last
/// one came, give or take `randomness` degrees.
std::array<AnimationCurve, 3> Shake(int swings, float randomness);

}  // namespace Engine::TweenPaths
