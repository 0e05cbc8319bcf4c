/*
 * Converts between activities, upgrades, buildings and tools. `UpgradeType` is the hub: tools and
 * buildings map to it first, then to an activity, and whatever has no levels becomes `None`. The
 * inline namespaces let callers in `Borea` use the functions unqualified.
 */
#pragma once

#include "model/buildings/BuildingType.h"
#include "model/character/Tool.h"

namespace Borea {

// Pickaxe to Dormitory must keep the order and numbers they have in `UpgradeType`, as the
// conversions cast between the two.
BOREA_ENUM(ActivityType, None, Pickaxe, Bow, Bonfire, Dormitory, Collectable, Build);

/// The things that have levels. Each has the number of the activity that upgrades it.
BOREA_ENUM(UpgradeType, None, Pickaxe, Bow, Bonfire, Dormitory);

inline namespace UpgradeTypeExtensions {

constexpr UpgradeType AsUpgradeType(ActivityType type) {
    // Dormitory passes and is cast; Collectable and Build lie beyond the range and give `None`.
    const bool isUpgrade = type >= ActivityType::Pickaxe && type <= ActivityType::Dormitory;
    return isUpgrade ? static_cast<UpgradeType>(type) : UpgradeType::None;
}

// Matched by name, as no shared numbering ties buildings to upgrades.
constexpr UpgradeType AsUpgradeType(BuildingType type) {
    switch (type) {
        case BuildingType::Bonfire: return UpgradeType::Bonfire;
        case BuildingType::Dormitory: return UpgradeType::Dormitory;
        default: return UpgradeType::None;
    }
}

constexpr UpgradeType AsUpgradeType(ToolType type) {
    switch (type) {
        case ToolType::Pickaxe: return UpgradeType::Pickaxe;
        case ToolType::Bow: return UpgradeType::Bow;
        default: return UpgradeType::None;
    }
}

constexpr bool HasUpgrades(ToolType type) {
    return AsUpgradeType(type) != UpgradeType::None;
}

}  // namespace UpgradeTypeExtensions

inline namespace ActivityTypeExtensions {

constexpr ActivityType AsActivityType(UpgradeType type) {
    const bool isUpgrade = type >= UpgradeType::Pickaxe && type <= UpgradeType::Dormitory;
    return isUpgrade ? static_cast<ActivityType>(type) : ActivityType::None;
}

constexpr ActivityType AsActivityType(ToolType type) {
    return AsActivityType(AsUpgradeType(type));
}

// Gives the upgrade's activity, so a building without levels yields `None`, not `Build`.
constexpr ActivityType AsUpgradeActivityType(BuildingType type) {
    return AsActivityType(AsUpgradeType(type));
}

}  // namespace ActivityTypeExtensions

}  // namespace Borea
