#pragma once

#include <set>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace Borea {

/// Whole numbers from `Min` to `Max`, both included. Nothing keeps the two in order.
struct Range {
    Range() = default;
    explicit Range(int value) : Min(value), Max(value) {}
    Range(int min, int max) : Min(min), Max(max) {}

    int Min = 0;
    int Max = 0;

    bool Single() const { return Min == Max; }
    bool Contains(int value) const { return Min <= value && value <= Max; }
    int Random() const;
    float RandomFloat() const;
    std::set<int> AsHashSet() const;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("min", &Range::Min);
        field("max", &Range::Max);
    }
};

/// "4" or "2-5". What is no number reads as 0, so a negative bound cannot be stored.
struct RangeConverter {
    static std::string Write(const Shared<Range>& range);
    static Shared<Range> Read(std::string_view text);
};

}  // namespace Borea
