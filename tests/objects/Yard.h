#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "support/Tuning.h"
#include "support/WorldRig.h"

namespace Borea {

/// A level piece of ground that stands in for Home, with the player at its origin. All fields are JSON.
struct Yard {
    /// Beside the containers of the sinks and the sources.
    std::string Nodes = "[]";
    /// Laid over the world's fields; "others" adds to the two containers.
    std::string Fields = "{}";
    /// Laid over the configuration.
    std::string Config = "{}";

    operator GameOptions() const {
        Json world = ParseJson(R"({
            "WorldBehaviour": {"locality": "Home", "environment": "Environment", "others": []},
            "children": [
                {"name": "Land", "Terrain": {"model": "HomeGround"}, "BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 40]}},
                {"name": "Environment", "EnvironmentBehaviour": {"settings": "Home"}},
                {"name": "Start", "MarkerBehaviour": {"markerType": "Character"}},
                {"template": "Objects/Sinks"},
                {"template": "Objects/Sources"}]})");
        world["WorldBehaviour"].merge_patch(ParseJson(Fields));
        for (const char* container : {"Sinks", "Sources"}) world["WorldBehaviour"]["others"].push_back(container);
        for (const Json& node : ParseJson(Nodes)) world["children"].push_back(node);

        GameOptions options = Tuned(Config);
        options.Assets = {{"templates/Worlds-Stripped/Localities/Home.json", world.dump()}};
        return options;
    }
};

/// The one component of a class in the running game, active or not.
template <class T>
Ref<T> Only() {
    const auto found = Scenes::FindComponents<T>(Inactive::Include);
    if (found.size() != 1) throw Error(Format("there are {0} of {1}", found.size(), TypeName<T>()));
    return found.front();
}

inline void Give(Game& game, ToolType tool) {
    game.Store().Dispatch(ToolAdded{tool, 1});
}

/// Whether nothing is recorded as in flight.
inline bool IsLedgerEmpty(const Game& game) {
    const auto& cache = game.Resolve<ICollectablesCacheService>();
    const auto isZero = [](const Shared<Collectable>& entry) { return entry->Amount == 0; };
    return cache.Sinks().Value().empty() && All(cache.AddedCollectables().Value(), isZero) &&
           All(cache.RemovedCollectables().Value(), isZero);
}

}  // namespace Borea
