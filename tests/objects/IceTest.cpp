/*
 * Walks a player with a shovel through a field of ice blocks and checks the yield, the recovery
 * countdown and what a restart keeps. Pond builds the field, Plough walks a loop through it, and
 * the helpers read the blocks and the countdown from the scene and the field's record from the
 * state.
 */
#include "objects/Yard.h"
#include "objects/ice/AufeisBehaviour.h"
#include "objects/ice/AufeisHurdleBehaviour.h"
#include "objects/timers/ActivityView.h"

namespace Borea {
namespace {

/// A row of ten blocks from x 3 eastwards, of which seven must be broken.
Yard Pond(int capacity = 40) {
    Json field = ParseJson(
        R"({"template": "Fields/Ice", "position": [7, 0, 0], "SphereCollider": {"radius": 7}, "AufeisBehaviour": {"id": "ice"}})");
    // The field's centre is at x 7 and block i sits at i - 4 from it, so the blocks stand at world
    // x 3 to 12, within the collider's reach from 0 to 14.
    for (int i = 0; i < 10; ++i) {
        const std::string id = Format("block-{0}", i);
        field["children"].push_back({{"name", id},
                                     {"template", "Fields/IceBlock"},
                                     {"position", {i - 4, 0, 0}},
                                     {"AufeisHurdleBehaviour", {{"id", id}}}});
    }
    // With a share of 0.3, the last three of ten blocks are taken by themselves once seven are
    // broken.
    Json config = ParseJson(R"({"params": {"default": {"AufeisAutoTakePercent": 0.3, "AufeisRecoverySeconds": 60}}})");
    config["character"]["capacities"] = {{{"type", "aufeis"}, {"enabled", true}, {"maxAmount", capacity}}};
    return {.Nodes = Json::array({field}).dump(), .Fields = R"({"aufeises": ["Ice"]})", .Config = config.dump()};
}

Shared<Aufeis> Field(const Game& game) {
    return game.State()->Aufeises[0];
}

// Counts blocks at full scale only, so one at any other size is not standing.
int Standing() {
    return CountIf(Only<AufeisBehaviour>()->Hurdles(),
                   [](const auto& block) { return block->Owner().LocalScale() == Vector3::One; });
}

/// Whether the field shows its recovery countdown.
bool CountsDown() {
    return Only<AufeisBehaviour>()
        ->Owner()
        .GetComponentInChildren<ActivityView>(Inactive::Include)
        ->Owner()
        .ActiveSelf();
}

// Goes past the last block at x 12, then returns along z 4, clear of the row, to the start.
void Plough(Game& game) {
    game.WalkTo({13, 0, 0});
    game.WalkTo({13, 0, 4});
    game.WalkTo({0, 0, 4});
    game.WalkTo(Vector3::Zero);
}

TEST(Ice, EachCycleYieldsTheWholeFieldAcrossRestarts) {
    Game game{Pond()};
    Give(game, ToolType::Shovel);
    Plough(game);
    EXPECT_EQ(game.Held(CollectableType::Aufeis), 10);
    EXPECT_EQ(Standing(), 0);
    EXPECT_TRUE(IsLedgerEmpty(game));
    EXPECT_TRUE(CountsDown());
    // The end time is kept to show that a restart resumes the countdown and does not begin it
    // anew.
    const DateTime endsAt = Field(game)->EndsAt;

    game.Restart();
    EXPECT_EQ(game.Held(CollectableType::Aufeis), 10);
    EXPECT_EQ(Field(game)->State, EmitterState::Prepare);
    EXPECT_EQ(Field(game)->EndsAt, endsAt);
    game.Wait(0.1);
    EXPECT_TRUE(CountsDown());

    // Exactly the 60 seconds of recovery pass while the game is away, so the blocks must be back
    // soon after the return.
    game.LeaveFor(TimeSpan::FromSeconds(60));
    game.Wait(1);
    EXPECT_EQ(Standing(), 10);
    EXPECT_FALSE(CountsDown());
    Plough(game);
    EXPECT_EQ(game.Held(CollectableType::Aufeis), 20);
    game.WaitUntil([] { return Standing() == 10; }, 61);
}

// Two of the five places are filled beforehand, so three blocks can be taken. That is short of the
// seven that clear the field, and the other seven must still stand after a restart.
TEST(Ice, StaysWhenThePlayerCanCarryNoMore) {
    Game game{Pond(5)};
    Give(game, ToolType::Shovel);
    Give(game, CollectableType::Aufeis, 2);
    Plough(game);
    EXPECT_EQ(game.Held(CollectableType::Aufeis), 5);
    game.Restart();
    EXPECT_EQ(Standing(), 7);
}

}  // namespace
}  // namespace Borea
