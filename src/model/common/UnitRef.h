#pragma once

namespace Borea {

/// The argument or result of a screen that takes or gives nothing.
struct UnitRef {
    static const UnitRef Default;
};

inline constexpr UnitRef UnitRef::Default{};

}  // namespace Borea
