#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Math.h"

namespace Base {

/// Where all unseeded randomness comes from. Unpredictable until it is given a seed.
class RandomSource {
public:
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// The runtime's source.
    static RandomSource& Current();

    void Reseed(std::uint64_t seed) { _state = seed; }
    std::uint64_t NextBits();

private:
    std::uint64_t _state;
};

/// A subtractive generator. Saved ids are made from its draws, so the draws of a seed must never change.
class Random {
public:
    /// Takes a seed from the runtime's RandomSource.
    Random();
    explicit Random(int seed);

    /// In [0, 2147483647).
    int Next();

    /// In [0, max).
    int Next(int max) { return Next(0, max); }

    /// In [min, max), or min when they are equal. Throws ArgumentError when max is the smaller.
    int Next(int min, int max);

    /// In [0, 1).
    double NextDouble();

private:
    /// Element 0 takes no part.
    std::array<int, 56> _state{};
    std::size_t _first = 0;
    std::size_t _second = 21;
};

/// Uniform draws for gameplay that needs no generator of its own.
namespace SharedRandom {

/// From 0 to 1, both included.
float Value();

/// From min to max, both included.
float Range(float min, float max);

/// From min up to but excluding max, or min when they are equal.
int Range(int min, int max);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

}  // namespace SharedRandom

namespace Unique {

/// Random letters and digits, always the same for one seed.
std::string UnsafeId(int length, std::optional<int> seed = std::nullopt);

}  // namespace Unique
}  // namespace Base
