#pragma once

#include <string>

#include "model/activities/Levels.h"
#include "model/buildings/BuildingType.h"

namespace Borea {

/// One configured level of a building.
struct BuildingLevel : IUnlockLevel {
    /// Of the building.
    std::string Id;
    BuildingType Type = BuildingType::None;
    int MaxNpc = 0;
    /// What one cycle produces.
    Shared<Collectable> ProduceCollectable;
    /// Seconds for one cycle.
    float ProduceDuration = 0;
    /// The most that the output pile holds.
    int MaxCollectables = 0;

    static void Fields(auto&& field) {
        field("requiredObjects", &BuildingLevel::RequiredObjectsText);
        field("id", &BuildingLevel::Id);
        field("type", &BuildingLevel::Type);
        field("level", &BuildingLevel::Level);
        field("levelUpClaim", &BuildingLevel::Claimed);
        field("levelUpSeconds", &BuildingLevel::Seconds);
        field("levelUpCollectables", &BuildingLevel::Collectables, CollectablesConverter{});
        field("maxNpc", &BuildingLevel::MaxNpc);
        field("produceCollectable", &BuildingLevel::ProduceCollectable, CollectableConverter{});
        field("produceDuration", &BuildingLevel::ProduceDuration);
        field("maxCollectables", &BuildingLevel::MaxCollectables);
    }
};

/// One configured level of the bonfire.
struct BonfireLevel : IUnlockLevel {
    /// How far the warmth reaches.
    float RadiusUnits = 0;
    /// How many settlers the fire supports.
    float NpcCount = 0;

    static void Fields(auto&& field) {
        field("requiredObjects", &BonfireLevel::RequiredObjectsText);
        field("level", &BonfireLevel::Level);
        field("radiusUnits", &BonfireLevel::RadiusUnits);
        field("npcCount", &BonfireLevel::NpcCount);
        field("levelUpClaim", &BonfireLevel::Claimed);
        field("levelUpSeconds", &BonfireLevel::Seconds);
        field("levelUpCollectables", &BonfireLevel::Collectables, CollectablesConverter{});
    }
};

}  // namespace Borea
