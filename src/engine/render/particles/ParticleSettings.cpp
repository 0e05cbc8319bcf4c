/*
 * Ties the particle settings to their names in a template and reads a range from a number or a
 * pair. Describe ends with the checks that the emitter's arithmetic relies on.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace Engine {

void ReadField(const FieldValue& value, FloatRange& out) {
    // A single number becomes both ends, so 3 reads as [3, 3] and every draw from it gives 3.
    const auto ends = value.IsNumber() ? std::vector(2, value.As<float>()) : value.As<std::vector<float>>();
    if (ends.size() != 2 || ends[0] > ends[1]) value.Expected("a number or [min, max]");
    out = {ends[0], ends[1]};
}

void ParticleSettings::Describe(Fields& field) {
    field("loop", Loops);
    field("duration", Duration);
    field("delay", Delay);
    field("rate", Rate);
    field("burst", Burst);
    field("prewarm", Prewarms);
    field("life", Life);
    field("area", Area);
    field("areaSize", AreaSize);
    field("areaCenter", AreaCenter);
    field("local", IsLocal);
    field("direction", Direction);
    field("spread", Spread);
    field("speed", Speed);
    field("outward", Outward);
    field("gravity", Gravity);
    field("drag", Drag);
    field("sway", Sway);
    field("swayRate", SwayRate);
    field("wind", Wind);
    field("shape", Shape);
    field("size", Size);
    field("aspect", Aspect);
    field("rotation", Rotation);
    field("spin", Spin);
    field("additive", Additive);
    field("flat", LiesFlat);
    field("nearer", Nearer);
    field("sizeOverLife", SizeOverLife);
    field("alpha", Alpha);
    field("colors", Colors);
    field("tints", Tints);
    // The emitter divides by a particle's life and spaces its bursts by the duration. Checking
    // `Min` is enough, since ReadField does not accept a range whose ends are reversed.
    if (Duration <= 0 || Life.Min <= 0) throw ContentError("duration and life must be above 0");
}

}  // namespace Engine
