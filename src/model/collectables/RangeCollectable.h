#pragma once

#include "model/collectables/Collectable.h"

namespace Borea {

/// A kind with an amount still to be drawn.
struct RangeCollectable {
    Borea::CollectableType CollectableType = CollectableType::None;
    int Min = 0;
    int Max = 0;

    /// With an amount from `Min` to `Max`, both included.
    Shared<Collectable> GenerateRandomCollectable() const;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("collectableType", &RangeCollectable::CollectableType);
        field("min", &RangeCollectable::Min);
        field("max", &RangeCollectable::Max);
    }
};

/// "wood:1:3", or "coal:2" for a fixed amount. What surrounds the first such stretch is ignored.
struct CollectableRangeConverter {
    static std::string Write(const Shared<RangeCollectable>& range);
    static Shared<RangeCollectable> Read(std::string_view text);
};

using CollectablesRangeConverter = ListConverter<RangeCollectable, CollectableRangeConverter>;

}  // namespace Borea
