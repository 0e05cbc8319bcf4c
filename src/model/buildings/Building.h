#pragma once

#include <string>

#include "model/buildings/BuildingType.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"

namespace Borea {

/// A place in a building where one settler can stand.
struct NpcIndex {
    using Builder = RecordBuilder<NpcIndex>;

    /// The place in the queue; 0 is the front.
    int Weight = 0;
    /// Empty while the place is free.
    std::string NpcId;
    Point3 Position;
    Quat Rotation = Quat::Identity;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("weight", &NpcIndex::Weight);
        field("NpcId", &NpcIndex::NpcId);
        field("position", &NpcIndex::Position);
        field("rotation", &NpcIndex::Rotation);
    }
};

/// The saved state of a building.
struct Building {
    using Builder = RecordBuilder<Building>;

    std::string Id;
    BuildingType Type = BuildingType::None;
    BuildingState State = BuildingState::None;
    int Level = 0;
    /// Whether the snow on its plot has been shovelled away.
    bool AreaCleaned = false;
    List<NpcIndex> NpcIndices;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Building::Id);
        field("type", &Building::Type);
        field("unlockType", &Building::State);
        field("level", &Building::Level);
        field("areaCleaned", &Building::AreaCleaned);
        field("npcIndices", &Building::NpcIndices, Compare::ByItems{});
    }
};

}  // namespace Borea
