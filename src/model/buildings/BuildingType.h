#pragma once

#include "model/Model.h"

namespace Borea {

/// The buildings of Home, then those of Varada, then special points.
BOREA_ENUM(BuildingType, None, Bonfire, Smithy, Dormitory, HuntersLodge, Bridge, Counter, CornEmitter, RopeFactory,
           Smelter, Sawmill, Forge, Stonework, TradingPost, Kitchen, DogSled, Mine, Train, PotionsFactory, Pier,
           ArchaeologicalTent, VaradaChurch = 1000, VaradaSaloon, VaradaSheriffOffice, VaradaTradingPost,
           VaradaCircusTrailer, VaradaCircus, Cave = 10000, ExitPoint);

BOREA_ENUM(BuildingState, None, Locked, Idle, Active, Broken);

/// The members from Bonfire on are obsolete, but a configuration may still carry them.
BOREA_ENUM(ConstructionType, None, Other, House, Factory, Emitter, Bonfire, Bridge, Counter, DogSled);

inline namespace BuildingTypeExtensions {

/// Whether constructions of this class have no base stage.
constexpr bool WithoutBase(ConstructionType type) {
    return type == ConstructionType::Other;
}

}  // namespace BuildingTypeExtensions
}  // namespace Borea
