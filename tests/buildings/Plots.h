#pragma once

#include <cstdlib>

#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingBuildBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "objects/Yard.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "support/Shots.h"

namespace Borea {

/// Objects join, anything else replaces, and a null stays to unset a field.
inline void Lay(Json& target, const Json& patch) {
    if (!patch.is_object() || !target.is_object()) {
        target = patch;
        return;
    }
    for (const auto& [key, value] : patch.items()) Lay(target[key], value);
}

/// A yard with a workshop's plot, "shed", in front of the player. `shed` is laid over its node.
inline Yard ShedYard(std::string_view shed = "{}", std::string_view config = "{}") {
    Json node = ParseJson(R"({"name": "Shed", "template": "Buildings/Sawmill", "position": [0, 0, 8],
        "BuildingBehaviour": {"id": "shed"}, "MarkerBehaviour": {"subjectId": "shed"},
        "overrides": {"Entrance": {"BuildingUiTriggerBehaviour": {"view": "Spot"}}}})");
    Lay(node, ParseJson(shed));
    Json settings = ParseJson(R"({"buildings": {"values": [
        {"id": "shed", "buildingType": "sawmill", "constructionType": "factory", "foundationWithoutSink": true,
         "buildTimeSeconds": 10}]}})");
    settings.merge_patch(ParseJson(config));
    return Yard{.Nodes = Json::array({node}).dump(), .Fields = R"({"buildings": ["Shed"]})", .Config = settings.dump()};
}

inline Ref<BuildingBehaviour> Shed() {
    return Only<BuildingBehaviour>();
}

/// Whether that part of the shed is shown: "Foundation", "Built", "Scaffold".
inline bool Shows(std::string_view part) {
    const Ref<SceneObject> found = Shed()->Owner().Find(part);
    return found && found->ActiveInHierarchy();
}

/// The mark of the shed's UI trigger.
inline bool SpotShown() {
    return Shed()->UiTrigger()->Owner().Find("Spot")->ActiveInHierarchy();
}

inline Shared<Building> ShedRecord(const Game& game) {
    return game.State()->FindBuilding("shed");
}

}  // namespace Borea
