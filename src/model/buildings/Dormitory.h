#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/Model.h"

namespace Borea {

/// The production cycle of a dormitory.
struct Dormitory {
    using Builder = RecordBuilder<Dormitory>;

    /// Of the building.
    std::string Id;
    DateTime ProductionStartedAt;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Dormitory::Id);
        field("productionStartedAt", &Dormitory::ProductionStartedAt);
    }
};

}  // namespace Borea
