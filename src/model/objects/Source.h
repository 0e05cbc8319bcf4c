#pragma once

#include <optional>
#include <string>

#include "model/collectables/Collectable.h"
#include "model/common/BuildingIndex.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"

namespace Borea {

BOREA_ENUM(SourceType, Default, Train);

/// A pile that the character can take.
struct Source {
    using Builder = RecordBuilder<Source>;

    /// Follows the id of the building whose output the pile is.
    static constexpr const char* Postfix = "-source";

    std::string Id;
    Borea::SourceType SourceType = SourceType::Default;
    LocalityType Locality = LocalityType::None;
    bool Unlocked = false;
    /// An emptied pile keeps its kind, with amount 0.
    Shared<Collectable> Value;
    Point3 Position;
    Quat Rotation = Quat::Identity;
    /// Where the latest goods came from.
    std::optional<Point3> LastUpdatePosition;
    Shared<BuildingIndex> Building;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Source::Id);
        field("sourceType", &Source::SourceType);
        field("locality", &Source::Locality);
        field("unlocked", &Source::Unlocked);
        field("value", &Source::Value);
        field("position", &Source::Position);
        field("rotation", &Source::Rotation);
        field("lastUpdatePosition", &Source::LastUpdatePosition);
        field("building", &Source::Building);
    }
};

}  // namespace Borea
