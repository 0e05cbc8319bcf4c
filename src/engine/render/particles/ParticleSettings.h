#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

class Fields;
class FieldValue;

/// Where particles are born. `Disc` and `Ring` lie flat; all fill or follow the area's size.
BOREA_ENUM(EmitterArea, Sphere, Box, Disc, Ring);

/// A number drawn afresh for each particle. In a template: one number, or `[min, max]`.
struct FloatRange {
    float Min = 0;
    float Max = 0;

    float At(float share) const { return Base::LerpUnclamped(Min, Max, share); }
};

void ReadField(const FieldValue& value, FloatRange& out);

/// What a particle system emits and how that moves and looks. Seconds, metres and degrees; see docs/particles.md.
struct ParticleSettings {
    bool Loops = false;
    float Duration = 1;
    float Delay = 0;
    /// Particles a second.
    float Rate = 0;
    /// Particles at the start of each run of `Duration`.
    int Burst = 0;
    /// Starts as if it had been running for a particle's life.
    bool Prewarms = false;
    FloatRange Life{1, 1};

    EmitterArea Area = EmitterArea::Sphere;
    Base::Vector3 AreaSize;
    Base::Vector3 AreaCenter;
    /// Particles move with the object, instead of staying where they were born.
    bool IsLocal = false;

    Base::Vector3 Direction = Base::Vector3::Up;
    /// How far from the direction a particle may fly: 180 is anywhere.
    float Spread = 0;
    FloatRange Speed;
    /// Speed away from the area's centre, on top of that.
    float Outward = 0;
    /// Downwards; below 0 a particle rises.
    float Gravity = 0;
    /// How fast it slows: a particle comes to rest after its speed divided by this.
    float Drag = 0;
    /// How far a particle wanders from its path, and how many times a second.
    float Sway = 0;
    float SwayRate = 0.5f;
    /// Carries the particles at this velocity while it blows.
    Base::Vector3 Wind;

    QuadShape Shape = QuadShape::Disc;
    FloatRange Size{0.2f, 0.2f};
    /// Height over width.
    float Aspect = 1;
    FloatRange Rotation;
    FloatRange Spin;
    float Additive = 0;
    bool LiesFlat = false;
    /// Draws sprites this much closer to the camera, over other layers and clear of the ground.
    float Nearer = 0;
    /// Over a particle's life.
    AnimationCurve SizeOverLife = AnimationCurve::Constant(1);
    AnimationCurve Alpha = AnimationCurve::Constant(1);
    std::vector<Base::Color> Colors;
    /// Each particle is multiplied by one of these.
    std::vector<Base::Color> Tints;

    void Describe(Fields& field);
};

}  // namespace Engine
