#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/render/LineRenderer.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "support/Game.h"
#include "support/Shots.h"

// The quests of the line that are about two settlers, played from the moment the first of them is warm.

namespace Borea {
namespace {

Shared<Npc> Thawed(const std::string& id, NpcType type) {
    return Share(Npc{.Id = id, .Type = type, .State = NpcState::Idle, .Locality = LocalityType::Home});
}

/// Along the ground, from the thing to the end of what the player is shown: the arrow of the camera's flight, or the
/// drawn path.
float FromThing(const Game& game, Vector3 shown, const std::string& id) {
    const Vector3 at = game.FindInWorld(id)->Position();
    return Distance(Vector2{shown.X, shown.Z}, Vector2{at.X, at.Z});
}

// After the first is thawed, the card, its camera and the path on the ground lead to the second, who is still frozen;
// the one who is warm walks off to the fire.
TEST(TwoSettlerQuests, LeadToTheOneStillInTheIce) {
    const struct {
        const char* Quest;
        const char* Warm;
        NpcType Kind;
        const char* Frozen;
        int FireLevel, Pickaxe;
    } cases[] = {
        {"rescue-villagers", "villager-2", NpcType::Villager, "villager-3", 2, 1},
        {"rescue-nailer-cook", "nailer", NpcType::Nailer, "cook", 4, 2},
    };
    for (const auto& [quest, warm, kind, frozen, fireLevel, pickaxe] : cases) {
        SCOPED_TRACE(quest);
        Game game;
        game.RestartAtQuest(quest, [&](World::Builder& world) {
            Stand(world, {Standing("bonfire", BuildingType::Bonfire, fireLevel)});
            world.Npc = world.Npc.Without(HasId(warm)).With(Thawed(warm, kind));
            Character::Builder character{*world.Character};
            character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, pickaxe})};
            world.Character = character.Build();
        });
        game.WaitUntil([&] { return game.CanTap("Quest/Active"); }, 20);
        game.Wait(8);
        EXPECT_EQ(game.TextOf("Quest/Active/Progress"), "1/2");

        game.Tap("Quest/Active");
        game.WaitUntil([&] { return !Game::FindAll("Render/Arrow").empty(); }, 3);
        game.Wait(1.2);
        const Vector3 arrow = Game::FindAll("Render/Arrow").front()->Position();
        EXPECT_LT(FromThing(game, arrow, frozen), 1.5f) << "the camera shows the one in the ice";
        EXPECT_GT(FromThing(game, arrow, warm), 2.5f);
        KeepShot(game, std::string(quest) + "-after-the-first");
        game.WaitUntil([&] { return Game::FindAll("Render/Arrow").empty(); }, 10);

        const auto path = game.Player()->Find("Path")->GetComponent<LineRenderer>();
        ASSERT_TRUE(path->IsActiveAndEnabled());
        ASSERT_FALSE(path->Points().empty());
        EXPECT_LT(FromThing(game, path->Points().back(), frozen), 1.5f) << "the path leads there too";
    }
}

}  // namespace
}  // namespace Borea
