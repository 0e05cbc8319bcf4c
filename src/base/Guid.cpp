/*
 * Makes random version 4 identifiers from two 64-bit draws and prints or folds the two halves.
 */
#include "base/Guid.h"

#include <fmt/format.h>

#include "base/Random.h"

namespace Base {

Guid Guid::NewGuid() {
    constexpr std::uint64_t VersionMask = 0xF000;
    constexpr std::uint64_t Version4 = 0x4000;
    constexpr std::uint64_t StandardVariant = std::uint64_t{1} << 63;
    RandomSource& source = RandomSource::Current();
    Guid guid;
    // The version is the first digit of the third printed group, so that digit is 4.
    guid._high = (source.NextBits() & ~VersionMask) | Version4;
    // The shift clears the top two bits and the mask sets the highest, so the fourth group begins
    // with 8, 9, a or b.
    guid._low = source.NextBits() >> 2 | StandardVariant;
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", _high >> 32, _high >> 16 & 0xFFFF, _high & 0xFFFF,
                       _low >> 48, _low & 0xFFFF'FFFF'FFFF);
}

int Guid::GetHashCode() const {
    const std::uint64_t folded = _high ^ _low;
    return static_cast<int>(folded ^ folded >> 32);
}

}  // namespace Base
