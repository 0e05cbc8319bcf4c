#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/scene/Scene.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "support/Tuning.h"
#include "support/WorldRig.h"

namespace Borea {

/// A level yard with the sawmill and the counter of Home on their plots, and the player in front of them.
struct Workshop {
    /// Laid over the configuration.
    std::string Config = "{}";
    /// Further nodes of the world; those that are a store proxy are bound to the store.
    std::string Nodes = "[]";

    operator GameOptions() const {
        Json world = ParseJson(R"({
            "WorldBehaviour": {"locality": "Home", "environment": "Environment", "buildingsParent": "Buildings",
                               "buildings": ["Buildings/Sawmill", "Buildings/Counter"],
                               "factories": ["Buildings/Sawmill/Factory"], "counter": "Buildings/Counter/Supply",
                               "others": ["Sinks", "Sources"]},
            "children": [
                {"name": "Land", "Terrain": {"model": "HomeGround"}, "BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 60]}},
                {"name": "Environment", "EnvironmentBehaviour": {"settings": "Home"}},
                {"name": "Start", "position": [0, 0, -6], "MarkerBehaviour": {"markerType": "Character"}},
                {"name": "Buildings", "children": [
                    {"template": "Buildings/Sawmill", "position": [-4, 0, 4]},
                    {"template": "Buildings/Counter", "position": [5, 0, 4]}]},
                {"template": "Objects/Sinks"},
                {"template": "Objects/Sources"}]})");
        for (const Json& node : ParseJson(Nodes)) {
            Json placed = node;
            placed.erase("bound");
            world["children"].push_back(placed);
            if (node.value("bound", true)) world["WorldBehaviour"]["others"].push_back(node["name"]);
        }
        GameOptions options = Tuned(Config);
        options.Assets = {{"templates/Worlds-Stripped/Localities/Home.json", world.dump()}};
        return options;
    }
};

/// Puts a working woodcutter in the building, which makes it active.
inline void Staff(World::Builder& world, const std::string& buildingId, BuildingState state = BuildingState::Active) {
    const Shared<Building> building = world.FindBuilding(buildingId);
    Building::Builder staffed{*building};
    staffed.State = state;
    staffed.Level = 1;
    staffed.NpcIndices = {Share(NpcIndex{.NpcId = "woodcutter"})};
    world.Buildings = Replacing(world.Buildings, staffed.Build());
    world.Npc = {Share(Npc{.Id = "woodcutter",
                           .Type = NpcType::Woodcutter,
                           .State = NpcState::Idle,
                           .Locality = LocalityType::Home,
                           .CurrentLocationId = buildingId,
                           .Building = Share(BuildingIndex{.Id = buildingId})})};
}

}  // namespace Borea
