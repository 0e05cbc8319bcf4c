/*
 * Plays blockers and floor triggers in small yards and checks what the player can do before and
 * after. A blocker costs 12 wood, which Deliver brings in two parts, so that each case sees the
 * state half paid and fully paid. PushNorth then tells by walking whether the way is open, while
 * the ladder and the floor trigger are heard through subscriptions to their listeners.
 */
#include "objects/Yard.h"
#include "objects/triggers/FloorTriggerBehaviour.h"
#include "objects/triggers/LadderBehaviour.h"
#include "objects/triggers/TriggersBehaviour.h"
#include "settlers/rescue/CageBlockerBehaviour.h"

namespace Borea {
namespace {

using enum CollectableType;

/// The blocker stands 8 m to the north.
Yard YardWith(std::string_view blocker) {
    Json node = ParseJson(blocker);
    // The name must match the "others" entry below, which refers to the blocker by it. Merging it
    // in last means that it replaces a name or position given in the text.
    node.update({{"name", "Blocker"}, {"position", {0, 0, 8}}});
    return {.Nodes = Json::array({node}).dump(),
            .Fields = R"({"others": ["Blocker"]})",
            .Config = R"({"sinks": {"blockers": [
                {"type": "barrier", "required": "wood:12"}, {"type": "bridge", "required": "wood:12"},
                {"type": "ladder", "required": "wood:12"}, {"type": "gate", "required": "wood:12"},
                {"type": "cage", "required": "wood:12"}]}})"};
}

void DeclineToBuy(Game& game) {
    game.Wait(1);
    if (game.CanTap("NotEnoughCollectablesOverlay/Close")) game.Tap("NotEnoughCollectablesOverlay/Close");
}

// Going back to the origin first makes the walk to the sink a fresh approach even if the player
// already stood there. It uses the first sink of the world, so one must still be open. The wait
// ends when all the wood is gone, and an offer to buy the rest is then closed, because it would be
// in the way of the next steps.
void Deliver(Game& game, int wood) {
    Give(game, Wood, wood);
    game.WalkTo(Vector3::Zero);
    game.WalkTo(game.State()->Sinks[0]->Id);
    game.WaitUntil([&] { return game.Held(Wood) == 0; }, 10);
    DeclineToBuy(game);
}

/// How far north the player gets by walking straight on.
float PushNorth(Game& game) {
    for (int frame = 0; frame < 240; ++frame) {
        game.Steer({0, 1});
        game.Step();
    }
    game.ReleaseJoystick();
    return game.Player()->Position().Z;
}

TEST(Blockers, BarTheWayUntilTheirGoodsAreDelivered) {
    for (const char* kind : {"Barrier", "Bridge", "Gate"}) {
        SCOPED_TRACE(kind);
        Game game{YardWith(Format(R"({"template": "Blockers/{0}"})", kind))};
        const auto blocker = Only<BlockerBehaviour>();
        // Looked up before the deliveries, since the sink leaves the world once it is paid.
        const auto panel = game.FindInWorld(game.State()->Sinks[0]->Id)->Find("View/Canvas/Panel");
        EXPECT_EQ(panel->LocalScale().X, 0);

        Deliver(game, 5);
        EXPECT_FALSE(blocker->Unblocked());
        EXPECT_GE(panel->LocalScale().X, 1) << "a delivery does not fold it";
        EXPECT_LT(PushNorth(game), 8);

        // 5 and 7 make the full 12.
        Deliver(game, 7);
        EXPECT_TRUE(blocker->Unblocked());
        EXPECT_TRUE(game.State()->Sinks.empty());
        game.Wait(5);
        // The blocker stands at 8, so a Z above 11 is well past it.
        EXPECT_GT(PushNorth(game), 11);
    }
}

TEST(Blockers, ALadderIsRebuiltPieceByPieceAndThenClimbed) {
    Game game{YardWith(R"({"template": "Blockers/Ladder"})")};
    const SceneObject& ladder = Only<BlockerBehaviour>()->Owner();
    Deliver(game, 4);
    // 4 of 12 wood is a third of the price, and two broken pieces are still showing.
    EXPECT_EQ(CountIf(ladder.Find("Broken")->Children(), &SceneObject::ActiveSelf), 2);

    std::string climb;
    // Declared after the text it writes to, so it is destroyed first and the callback cannot
    // outlive its target.
    const Subscription listening =
        Only<LadderBehaviour>()->ActionListener().Subscribe([&](const LadderContext& context) {
            climb +=
                Format("{0} {1} {2}", context.Origin->Name(), context.Target->Name(), context.EndPoint->Position().Y);
        });
    Deliver(game, 8);
    game.WalkTo("Repaired/Up", {.Until = [&] { return !climb.empty(); }});
    // Each climb appends to the text, so a second one within this second would make the comparison
    // fail.
    game.Wait(1);
    EXPECT_EQ(climb, "Foot Top 3");
}

TEST(Blockers, ACageKeepsItsSinkAndFreesItsPrisoner) {
    Game game{YardWith(
        R"({"template": "Blockers/Cage", "CageBlockerBehaviour": {"id": "cage-1", "prisoner": "ann", "escapePoint": "exit"}})")};
    game.Store().Dispatch(NpcAdded{Share(Npc{.Id = "ann", .State = NpcState::Locked})});
    Deliver(game, 5);
    // The 5 wood must survive the restart: only then do the 7 below complete the 12.
    game.Restart();
    EXPECT_EQ(game.State()->Sinks.Count(), 1);

    Deliver(game, 7);
    EXPECT_EQ(game.State()->FindNpc("ann")->State, NpcState::Hidden);
    EXPECT_EQ(game.State()->FindNpc("ann")->NextLocationId, "exit");
    game.Restart();
    EXPECT_TRUE(game.State()->Sinks.empty());
}

TEST(Triggers, FireOnceForEachFullStay) {
    // The trigger lies at X 3, on the way to X 6, and needs a stay of 1 second.
    Game game{Yard{.Nodes = R"([
        {"name": "Triggers", "TriggersBehaviour": {}},
        {"template": "Triggers/Floor", "position": [3, 0, 0], "FloorTriggerBehaviour": {"id": "stairs", "floorTo": 2}}])",
                   .Config = R"({"params": {"default": {"DelayBeforeUpgradeSeconds": 1}}})"}};
    std::vector<int> floors;
    const Subscription listening =
        Only<FloorTriggerBehaviour>()->ActionListener().Subscribe([&](const FloorContext& context) {
            // A floor reported for anyone but the player is recorded as -1 and fails the check.
            floors.push_back(context.Character == game.Player() ? context.Floor : -1);
        });

    game.WalkTo({6, 0, 0});
    EXPECT_TRUE(floors.empty()) << "walking over it is too short";
    game.WalkTo("stairs");
    // Three times the delay, to show that staying on does not fire it again.
    game.Wait(3);
    EXPECT_THAT(floors, testing::ElementsAre(2));
    EXPECT_EQ(Only<TriggersBehaviour>()->TryFind("stairs")->size(), 1);
    EXPECT_FALSE(Only<TriggersBehaviour>()->TryFind("cellar"));
}

}  // namespace
}  // namespace Borea
