#pragma once

#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/platform/Files.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "support/Tuning.h"

namespace Borea {

/// Home with the test's own tuning, without its quest line, and with no deep snow in the way.
class Town : public testing::Test {
protected:
    explicit Town(std::string_view tuning) : game(Tuned(tuning)) {}
    explicit Town(GameOptions options) : game(std::move(options)) {}

    /// Starts again from the present world with these changes, and with every snow field shovelled.
    void Prepare(const std::function<void(World::Builder&)>& change) {
        game.RestartWith([&](World::Builder& world) {
            world.Obstacles = Map(world.Obstacles, [](const Shared<Obstacle>& snow) {
                return With(snow, &Obstacle::Type, ObstacleType::Complete);
            });
            change(world);
        });
    }

    static void SetBuilding(World::Builder& world, const std::string& id, BuildingState state, int level = 1) {
        Building::Builder building{*FirstOrDefault(world.Buildings, HasId(id))};
        building.State = state;
        building.Level = level;
        world.Buildings = Replacing(world.Buildings, building.Build());
    }

    Shared<Building> BuildingOf(const std::string& id) const { return game.State()->FindBuilding(id); }

    /// Walks up to the building's panel.
    void Approach(const std::string& building) { game.WalkTo(building + "/Entrance"); }
    void StepAway() { game.WalkTo(Vector3{0, 0, -5}); }

    /// The analytics events sent so far whose names contain the text, with their parameters.
    std::vector<std::string> Events(std::string_view name) const {
        const std::string log = Files::Read(game.DataFolder() / "publisher/events.log");
        return Filter(Split(log, '\n'), [&](const std::string& line) { return Contains(line, name); });
    }

    Game game;
};

}  // namespace Borea
