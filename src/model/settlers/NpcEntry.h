#pragma once

#include "model/buildings/BuildingType.h"
#include "model/collectables/Collectable.h"
#include "model/settlers/NpcType.h"

namespace Borea {

/// The configuration of one kind of settler.
struct NpcEntry {
    NpcType Type = NpcType::None;
    /// Where it belongs; Dormitory means any with a free slot.
    Borea::BuildingType BuildingType = BuildingType::None;
    /// What the character must carry to rope a frozen one.
    List<Collectable> RequiredCollectables;
    /// Whether it gets hungry and orders food.
    bool Hungry = false;

    static void Fields(auto&& field) {
        field("type", &NpcEntry::Type);
        field("buildingType", &NpcEntry::BuildingType);
        field("requiredCollectables", &NpcEntry::RequiredCollectables, CollectablesConverter{});
        field("hungry", &NpcEntry::Hungry);
    }
};

}  // namespace Borea
