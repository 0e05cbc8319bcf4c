#include <gmock/gmock.h>

#include "engine/navigation/NavMesh.h"
#include "model/common/RecordChanges.h"
#include "play/bot/QuestBot.h"
#include "support/Game.h"
#include "support/Tuning.h"

// The ways through the town that the quest line sends the character along, walked by the stick as a player follows
// the path line.

namespace Borea {
namespace {

/// The workshops of the second chapter standing and worked, the way that the character walks between them.
struct Way {
    const char* Name;
    Vector3 From;
    Vector3 To;
};

void PrintTo(const Way& way, std::ostream* stream) {
    *stream << way.Name;
}

void StaffedTown(World::Builder& world, Vector3 start) {
    for (const Post& post : {Post{"rope-weaver", NpcType::RopeWeaver, "rope-factory", BuildingType::RopeFactory},
                             Post{"trader", NpcType::Trader, "trading-post", BuildingType::TradingPost},
                             Post{"villager-1", NpcType::Villager, "corn-emitter", BuildingType::CornEmitter}}) {
        Staff(world, post);
        world.Sinks = world.Sinks.Without(HasId(std::string(post.Building) + "-sink"));
    }
    world.Buildings = world.Buildings.Without(HasId("bonfire"))
                          .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 3}));
    Character::Builder character{*world.Character};
    character.Position = AsPoint3(start);
    world.Character = character.Build();
}

/// The character, with a rope and the bridge's timber, west of the rope works, by a settler in the ice.
void ByTheFrozenVillager(World::Builder& world) {
    StaffedTown(world, {16, 0, 19});
    world.Buildings = world.Buildings.Without(HasId("bonfire"))
                          .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 4}));
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                       Share(Tool{ToolType::Sickle, 1})};
    character.Collectables = {Collectable::Of(CollectableType::Wood, 25), Collectable::Of(CollectableType::Plank, 10),
                              Collectable::Of(CollectableType::Rope, 1)};
    world.Character = character.Build();
    Npc::Builder villager{*world.FindNpc("villager-5")};
    villager.Position = {18.4f, 0, 19.15f};
    world.Npc = world.Npc.Without(HasId("villager-5")).With(villager.Build());
}

// A settler in the ice takes the rope of whoever passes on the way to the bridge, and the block in tow comes along
// round the rope works and past the jute, holding nothing up.
TEST(TownWalks, ASettlerWhoTakesTheRopeOnTheWayComesAlongAndHoldsNothingUp) {
    Game game{{.QuestLine = true}};
    QuestBot bot{game};
    game.RestartAtQuest("build-bridge", ByTheFrozenVillager);
    bot.OnStarted();
    bot.Settle();
    ASSERT_EQ(game.State()->FindNpc("villager-5")->State, NpcState::Frozen);
    // Held up at the corner for good, the walk would be tried again and again.
    EXPECT_EQ(bot.PlayQuest(60), "build-bridge");
    EXPECT_NE(game.State()->FindBuilding("bridge")->State, BuildingState::Locked);
    ASSERT_EQ(game.State()->FindNpc("villager-5")->State, NpcState::Roped) << "taken in tow on the way";
    const Vector3 block = game.FindInWorld("villager-5")->Position();
    EXPECT_LT(Distance(block, game.Player()->Position()), 5.5f) << "and still at the end of the rope";
}

class TownWays : public testing::TestWithParam<Way> {};

TEST_P(TownWays, AreWalkedAlongThePlannedWayWithoutWedging) {
    const Way& way = GetParam();
    Game game;
    game.RestartWith([&](World::Builder& world) { StaffedTown(world, way.From); });
    game.Wait(1);
    // The settlers have come to their places.
    game.Wait(8);
    ASSERT_EQ(NavMesh::CalculatePath(game.Player()->Position(), way.To).Status, NavMeshPathStatus::PathComplete);
    // Only a gap that the character cannot pass holds up a walk on open ground for this long.
    EXPECT_NO_THROW(game.WalkTo(way.To, {.Within = 0.3f, .Limit = 25}));
}

INSTANTIATE_TEST_SUITE_P(
    SecondChapter, TownWays,
    testing::Values(
        // Round the rope factory's corner and along its south face, past the weaver at work, to the bridge's pad.
        Way{"FromTheJuteToTheBridge", {21.2f, 0, 20.5f}, {29.2f, 0, 17.4f}},
        // Between the trading post's stall and the trader at the counter.
        Way{"PastTheTraderAtTheStall", {-9.2f, 0, 1.6f}, {-12.6f, 0, -3.2f}},
        // Along the corn field's walls from the counter's side to the rope factory.
        Way{"AlongTheCornField", {13.2f, 0, 15.2f}, {22.f, 0, 12.f}}),
    [](const testing::TestParamInfo<Way>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Borea
