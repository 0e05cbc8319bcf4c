#pragma once

#include "model/Model.h"

namespace Borea {

/// A city world, which is saved, or the world of a running expedition.
BOREA_ENUM(WorldType, Default, Temporary);

/// Home and Varada are the cities; the others are visited on expeditions.
BOREA_ENUM(LocalityType, None = 0, Home = 100, Varada = 101, ForestSteams = 200, AbandonedMines = 201,
           MountainPass = 202, MountainCamp = 203, Mines = 300, RobbersCave = 400, RobbersCamp = 401);

/// The kinds of world object that quests, unlock lists and indicators name.
BOREA_ENUM(ObjectType, None, Obstacle, Collectable, Sink, Building, Custom, Source, Hurdle, Tool, Npc, Enemy, Aufeis,
           Sign, Trigger, DigHole, Blocker);

BOREA_ENUM(TransportType, None, Boat);

inline namespace WorldExtensions {

constexpr bool IsCity(LocalityType locality) {
    return locality == LocalityType::Home || locality == LocalityType::Varada;
}

constexpr bool IsSpecial(LocalityType locality) {
    return locality == LocalityType::RobbersCave || locality == LocalityType::RobbersCamp;
}

}  // namespace WorldExtensions
}  // namespace Borea
