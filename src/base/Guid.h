#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Base {

/// A random 128-bit identifier.
class Guid {
public:
    /// Draws a version 4 identifier from the runtime's RandomSource.
    static Guid NewGuid();

    /// 36 characters: lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    /// All the bits folded into 32, to seed a generator with.
    int GetHashCode() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t _high = 0;
    std::uint64_t _low = 0;
};

}  // namespace Base
