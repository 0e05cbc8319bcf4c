#pragma once

#include <cstdint>
#include <string_view>

#include "base/Random.h"

namespace Tools {

/// The synthesiser's chance. Each part of a sound forks its own, so that editing one leaves the others as they were.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _source(seed) {}

    /// The same for the same name on every machine.
    static Dice Named(std::string_view name, std::uint64_t seed) {
        for (const unsigned char letter : name) seed = Base::RandomSource(seed ^ letter).NextBits();
        return Dice(seed);
    }

    Dice Fork() { return Dice(_source.NextBits()); }

    /// In [0, 1).
    float Unit() { return static_cast<float>(_source.NextBits() >> 40) / (1 << 24); }

    /// In [-1, 1).
    float Signed() { return Unit() * 2 - 1; }

private:
    Base::RandomSource _source;
};

}  // namespace Tools
