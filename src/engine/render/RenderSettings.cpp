/*
 * Reduces each fog mode to four terms of one formula, a clamped line times an exponential, in
 * which unused terms are neutral. `ClearnessAt` evaluates it.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace Engine {

std::array<float, 4> Fog::Terms() const {
    if (!Enabled) return {0, 1, 0, 0};
    if (Mode == FogMode::Exponential) return {0, 1, Density, 0};
    if (Mode == FogMode::ExponentialSquared) return {0, 1, 0, Density};
    // The floor avoids dividing by zero when the distances coincide. From 26 to 70 the depth is
    // 44, so at 48 the clearness is (70 - 48) / 44 = 0.5.
    const float depth = std::max(End - Start, 0.001f);
    return {-1 / depth, End / depth, 0, 0};
}

float Fog::ClearnessAt(float distance) const {
    const auto [slope, offset, density, squaredDensity] = Terms();
    const float squared = distance * squaredDensity;
    return Base::Clamp01(distance * slope + offset) * std::exp(-distance * density - squared * squared);
}

void Fog::Describe(Fields& field) {
    field("enabled", Enabled);
    field("color", Color);
    field("mode", Mode);
    field("density", Density);
    field("start", Start);
    field("end", End);
}

void Sky::Describe(Fields& field) {
    field("horizon", Horizon);
    field("zenith", Zenith);
}

}  // namespace Engine
