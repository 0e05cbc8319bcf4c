#pragma once

#include <cstdint>

namespace Engine {

/// Scrambles two numbers into one, the same on every machine.
constexpr uint32_t MixSeed(uint32_t seed, uint32_t value) {
    uint32_t bits = seed * 0x9E3779B9U + value + 0x7F4A7C15U;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
    return bits ^ (bits >> 16);
}

/// A repeatable stream of random numbers for recipes.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed) {}

    uint32_t NextSeed() { return _state = MixSeed(_state, 1); }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(NextSeed() >> 8) * 0x1p-24F; }
    float Around(float reach) { return Between(-reach, reach); }

private:
    uint32_t _state;
};

/// Rolling noise from -1 to 1 whose features are about one unit apart.
float SmoothNoise(float x, float y, uint32_t seed);

/// 0 at `from`, 1 at `to` and eased between them; `from` may be the larger.
float Ramp(float from, float to, float value);

}  // namespace Engine
