#pragma once

#include "model/Model.h"

namespace Borea {

/// The settlers of Home, then the people of Varada.
BOREA_ENUM(NpcType, None, Smith, Villager, Huntress, RopeWeaver, Woodcutter, Stonemason, Nailer, Potter, Trader, Shaman,
           Cook, Dog, TrainStocker, OilTycoon, Traveller, PotionMaker, Archaeologist, VaradaBarman = 1000,
           VaradaSheriff, VaradaTrader, VaradaMayor, VaradaCircusDirector);

/// Compared in bands: above Delivered a settler is rescued, and below Hidden it is about in the town. Working and
/// Hungry are obsolete, but old saves may hold them.
BOREA_ENUM(NpcState, None, Locked, Frozen = 100, Roped, Delivered, Idle = 200, Hidden = 300, Destroyed, Working = 9999,
           Hungry);

BOREA_ENUM(SickType, None, Indigestion, Laceration, Pneumonia);

/// The frozen stage as old saves kept it.
BOREA_ENUM(NpcFrozenState, None, Frozen, Roped, Delivered, Unfrozen);

inline namespace NpcTypeExtensions {

/// Kinds that do not walk between places on their own and are not counted as settlers.
constexpr bool IsManualControl(NpcType type) {
    return (type >= NpcType::TrainStocker && type <= NpcType::Traveller) ||
           (type >= NpcType::VaradaBarman && type <= NpcType::VaradaCircusDirector);
}

constexpr bool IsFactoryWorker(NpcType type) {
    return (type >= NpcType::RopeWeaver && type <= NpcType::Potter) || type == NpcType::Cook ||
           type == NpcType::PotionMaker;
}

}  // namespace NpcTypeExtensions
}  // namespace Borea
