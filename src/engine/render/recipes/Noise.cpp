/*
 * Makes repeatable smooth noise by blending random slopes from the corners of a grid, and eases
 * values between two limits.
 */
#include "engine/render/recipes/Noise.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"

namespace Engine {

float SmoothNoise(float x, float y, uint32_t seed) {
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto slope = [&](int right, int up) {
        const auto column = static_cast<uint32_t>(static_cast<int>(left) + right);
        const auto row = static_cast<uint32_t>(static_cast<int>(bottom) + up);
        // Hashing the corner's own column and row gives neighbouring cells the same slope where
        // they meet, so the noise has no seams.
        const uint32_t bits = MixSeed(MixSeed(seed, column), row);
        // Maps 16 bits to the range from -1 to just under 1: 0x8000 gives 0.
        const float alongX = static_cast<float>(bits & 0xFFFF) * 0x1p-15F - 1;
        const float alongY = static_cast<float>(bits >> 16) * 0x1p-15F - 1;
        return alongX * (x - left - static_cast<float>(right)) + alongY * (y - bottom - static_cast<float>(up));
    };
    const float u = Base::SmoothStep(x - left);
    const float v = Base::SmoothStep(y - bottom);
    const float value = std::lerp(std::lerp(slope(0, 0), slope(1, 0), u), std::lerp(slope(0, 1), slope(1, 1), u), v);
    return std::clamp(value * 2, -1.0F, 1.0F);
}

float Ramp(float from, float to, float value) {
    return Base::SmoothStep(Base::InverseLerp(from, to, value));
}

}  // namespace Engine
