#pragma once

#include "engine/tween/AnimationCurve.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

/// One flight. Name what differs from a straight, even one: `{.FlightDuration = 0.4f, .JumpForce = 1}`.
struct CollectableFlyOptions {
    float FlightDuration = 0;
    /// With the target's height, how high the arc is where `HeightCurve` is 1.
    float JumpForce = 0;
    /// Whether it turns to the target's rotation on the way.
    bool WithRotation = false;
    /// In the target's own space; for a point, in the world's.
    Vector3 TargetLocalOffset;
    // Over the flight's time from 0 to 1: the progress along the line, the share of the arc, the factor of the scale.
    Engine::AnimationCurve FlightCurve;
    Engine::AnimationCurve HeightCurve = Engine::AnimationCurve::Constant(0);
    Engine::AnimationCurve ScaleCurve = Engine::AnimationCurve::Constant(1);
};

}  // namespace Borea
