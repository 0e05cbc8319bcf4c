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

    /// The smithy built and its smith delivered to it, a dormitory that can grow, the bridge to the station built, and
    /// a character with no tools yet.
    static void BuildTheSmithyTown(World::Builder& world) {
        SetBuilding(world, "smithy", BuildingState::Idle);
        SetBuilding(world, "dormitory-1", BuildingState::Active);
        SetBuilding(world, "bridge", BuildingState::Idle);
        world.Npc =
            Replacing(world.Npc, With(FirstOrDefault(world.Npc, HasId("smith")), &Npc::State, NpcState::Delivered));
        Character::Builder character{*world.Character};
        character.Tools = List<Tool>::Empty();
        world.Character = character.Build();
    }

    /// Lights the bonfire, which sets the delivered smith walking, and waits until he is at work in the smithy.
    void WaitForTheSmithAtWork() {
        game.Store().Dispatch(BuildingUpdated{With(BuildingOf("bonfire"), &Building::State, BuildingState::Active)});
        game.WaitUntil([&] { return game.State()->FindNpc("smith")->CurrentLocationId == "smithy"; }, 90);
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
