/*
 * Tells the reducers about settlers, their orders, places and sickness, and about counters and
 * hunger. Whole settlers travel when added or updated; narrower changes name them by id.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/settlers/Npc.h"

// The actions that change settlers and their hunger.
namespace Borea {

// Has no fields, so its reducer learns just that a counter was added.
struct CounterAdded {
    static constexpr std::string_view Type = "counterAdded";
};

struct HungerAdded {
    static constexpr std::string_view Type = "hungerAdded";
    int HungryCount = 0;
};

struct HungerUpdated {
    static constexpr std::string_view Type = "hungerUpdated";
    float Value = 0;
};

struct NpcAdded {
    static constexpr std::string_view Type = "npcAdded";
    Shared<Borea::Npc> Npc;
};

struct NpcBuildingUpdated {
    static constexpr std::string_view Type = "npcBuildingUpdated";
    std::string NpcId;
    std::string BuildingId;
    // 0 by default, but 1 in the record that `Empty` makes.
    int Floor = 0;
    bool Inside = false;

    /// The settler is in no building.
    static NpcBuildingUpdated Empty(std::string npcId) { return {.NpcId = std::move(npcId), .Floor = 1}; }
};

struct NpcOrderUpdated {
    static constexpr std::string_view Type = "npcOrderUpdated";
    std::string CounterId;
    std::string NpcId;
    // Sent along because `IReducerContext` offers no clock, so the reducer can take the time from
    // the action.
    DateTime CurrentTime;
};

struct NpcRemoved {
    static constexpr std::string_view Type = "npcRemoved";
    std::string Id;
};

struct NpcSickUpdated {
    static constexpr std::string_view Type = "npcSickUpdated";
    std::string SickId;
};

struct NpcUpdated {
    static constexpr std::string_view Type = "npcUpdated";
    Shared<Borea::Npc> Npc;
};

}  // namespace Borea
