#pragma once

#include "model/Model.h"

namespace Borea {

/// How much is held of the most that fits.
struct Capacity {
    int Current = 0;
    int Peak = 0;

    bool Filled() const { return Current >= Peak; }
    int Left() const { return Filled() ? 0 : Peak - Current; }

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("current", &Capacity::Current);
        field("peak", &Capacity::Peak);
    }
};

}  // namespace Borea
