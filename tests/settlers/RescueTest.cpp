/*
 * Plays the rescue of settlers from the ice: tying the rope, dragging the block, delivery at the
 * fire, thawing and moving in. A settler's record goes from Frozen through Roped and Delivered to
 * Idle, and the tests wait on that state while they steer the character. Some walk the whole way;
 * others set a state or call the registry to begin in the middle. Several restart the game
 * halfway, because the rescue has to carry on from the records alone.
 */
#include "base/Format.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "settlers/TownFixture.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "settlers/rescue/NpcFrozenBehaviour.h"
#include "support/Shots.h"

namespace Borea {

namespace {

using enum NpcState;
using testing::ElementsAre;

class Rescue : public TownFixture {
protected:
    Rescue() {
        // Both stand 12 to the east, 10 apart, well outside the fire's trigger of radius 3. The
        // character starts at (0, 0, -5), so it reaches anna from the west along a straight line.
        AddSettler("anna", "Villager", {12, 0, -5});
        AddSettler("boris", "Villager", {12, 0, 5});
    }

    // 1.4 is close enough for the rope to be tied, as long as nothing stands between.
    void Approach(const std::string& id) const { Play().WalkTo(id, {.Within = 1.4f}); }
    static NpcFrozenBehaviour& Ice(const std::string& id) {
        return *Settler(id)->Owner().GetComponent<NpcFrozenBehaviour>();
    }
    // The rope belongs to anna's own object, so this is no help for another settler.
    static Ref<LineRenderer> Rope() { return Settler("anna")->Owner().Find("Rope")->GetComponent<LineRenderer>(); }
};

TEST_F(Rescue, TheRopeCostsItsPriceDragsTheBlockAndSurvivesARestart) {
    Start();
    Approach("anna");
    Play().Wait(1);
    EXPECT_EQ(Record("anna")->State, Frozen);
    EXPECT_TRUE(Play().IsVisible("anna/Thought"));
    EXPECT_FALSE(Play().IsVisible("anna/Frost"));
    KeepShot(Play(), "rescue-wants-a-rope");

    // Two ropes are given so that one is left after the tie. Later boris stays frozen although
    // that rope is at hand, which shows that the limit is one block in tow and not the supply.
    Give(CollectableType::Rope, 2);
    AwaitState("anna", Roped);
    EXPECT_EQ(Play().Held(CollectableType::Rope), 1);
    EXPECT_EQ(Record("anna")->ActiveJointIndex, 3) << "the side that faces the character";

    // At 9.6 the character is 2.4 from the block, still less than the rope's length, so the block
    // must not stir.
    Play().WalkTo({9.6f, 0, -5});
    Play().Wait(0.5);
    EXPECT_NEAR(PositionOf("anna").X, 12, 0.02f) << "the rope is still slack";

    Approach("boris");
    Play().Wait(3);
    EXPECT_EQ(Record("boris")->State, Frozen) << "one at a time";
    const Vector3 left = PositionOf("anna");
    EXPECT_LT(Distance(left, Play().Player()->Position()), 2.8f);
    // The record has to keep up with the dragged body, since after a restart the block is put back
    // from the record.
    EXPECT_LT(Distance(left, AsVector3(Record("anna")->Position)), 0.1f);
    KeepShot(Play(), "rescue-dragged");

    Play().Restart();
    Play().Wait(0.5);
    EXPECT_LT(Distance(PositionOf("anna"), left), 0.1f);
    ASSERT_TRUE(Rope()->IsActiveAndEnabled());
    EXPECT_EQ(Rope()->Points().front().XZ(), Play().Player()->Position().XZ());
}

// Near one in the ice the bubble asks first for a pickaxe that breaks the ice, then for the rope's price, with what the
// character has in red while it has less. Tapped, it shows where the missing thing comes from, and never ties the rope
// without it.
TEST_F(Rescue, TheBubbleAsksForWhatTheIceWaitsFor) {
    // The requirement goes into the settler's node before Start, which writes the town out once.
    AddSettler("cara", "Villager", {-12, 0, 8})["NpcBehaviour"]["requiredPickaxeLevel"] = 2;
    Start();
    Give(CollectableType::Rope, 1);
    Approach("cara");
    Play().Wait(1);
    EXPECT_EQ(Play().TextOf("cara/Thought"), "Lvl\u00A02") << "the ice is too thick for the first pickaxe";
    ASSERT_TRUE(Play().CanTap("cara/Thought"));
    // The one rope given is still held after the tap, so the tap neither ties nor spends it.
    Play().Tap("cara/Thought");
    Play().Wait(1);
    EXPECT_EQ(Record("cara")->State, Frozen);
    EXPECT_EQ(Play().Held(CollectableType::Rope), 1);
    KeepShot(Play(), "rescue-wants-a-stronger-pickaxe");

    // The stronger pickaxe is written into the world that the game restarts from. The character
    // stays near cara, so the ice is broken and the rope tied without another Approach.
    Character::Builder stronger{*Play().State()->Character};
    stronger.Tools = {Share(Tool{ToolType::Pickaxe, 2})};
    Play().RestartWith([&](World::Builder& world) { world.Character = stronger.Build(); });
    AwaitState("cara", Roped);
    EXPECT_FALSE(Play().CanTap("cara/Thought")) << "one on the rope asks for the fire, with no tap";

    Approach("anna");
    Play().Wait(1);
    // TextOf gives the text as read, without markup; the red can be checked only on the raw value
    // of the Text component.
    EXPECT_EQ(Play().TextOf("anna/Thought"), "0/1");
    EXPECT_EQ(Game::FindAll("anna/Thought/Amount").at(0)->GetComponent<Text>()->Value(), "<color=#FF4E4E>0</color>/1")
        << "the last rope is in use";
    KeepShot(Play(), "rescue-wants-a-rope-in-red");
}

TEST_F(Rescue, TheBubblesGoWhileTheHudIsHidden) {
    Start();
    Approach("anna");
    Play().Wait(1);
    ASSERT_TRUE(Play().IsVisible("anna/Thought"));
    for (const bool isShown : {false, true}) {
        // The update is not awaited, so the half second after it gives the change time to reach
        // the bubble.
        Play().Resolve<IUserService>().UpdateAsync(With(User(), &Properties::HudEnabled, isShown)).Forget();
        Play().Wait(0.5);
        EXPECT_EQ(Play().IsVisible("anna/Thought"), isShown);
    }
}

TEST_F(Rescue, AWallKeepsTheRopeOffAndASnaggedRopeBlinks) {
    // The wall is 0.1 thick at x = 11.2 and spans z from -7.5 to -2.5. From x = 10.6 anna is
    // exactly 1.4 away, near enough but for the wall between.
    Add("Scenery", ParseJson(R"({"name": "Wall", "position": [11.2, 0, -5], "BoxCollider": {"size": [0.1, 3, 5]}})"));
    Start();
    Give(CollectableType::Rope, 1);
    Play().WalkTo({10.6f, 0, -5});
    Play().Wait(1);
    EXPECT_EQ(Record("anna")->State, Frozen);

    // The state is forced, as the wall prevents a tie by hand. Walking west then pulls the block
    // against the wall until the rope's green falls below half. Stepping back to 2 from the block
    // slackens it, and the idle colour returns.
    SetState("anna", Roped);
    const Color idle = Rope()->Color();
    Play().Steer({-1, 0});
    Play().WaitUntil([&] { return Rope()->Color().G < idle.G / 2; }, 5);
    Play().WalkTo({10, 0, -5});
    EXPECT_EQ(Rope()->Color(), idle);
}

// The name ends up in the test's name and in the screenshot's, so it must be unique and made of
// letters and digits. The obstacles are a JSON array of scene nodes.
struct Snag {
    const char* Name;
    const char* Obstacles;
};

// TownFixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in Test a second time.
class RopeSnag : public Rescue, public testing::WithParamInterface<Snag> {};

// The block in tow goes round what the character went round, and squeezes between trunks that only the character fits
// between, so that nothing it snags on holds the character back for long.
TEST_P(RopeSnag, TheBlockComesRoundWhatItSnagsOn) {
    for (Json& obstacle : ParseJson(GetParam().Obstacles)) Add("Scenery", obstacle);
    Start();
    Give(CollectableType::Rope, 1);
    // From the east, so that what is in the way lies between the block and the way west.
    Play().WalkTo({14, 0, -5}, {.Within = 0.5f});
    Approach("anna");
    AwaitState("anna", Roped);

    // The obstacles stand around x = 8. The first goal is just past them and the second farther
    // on, so the block has to get free and follow, not merely lean on the near side.
    for (const Vector3 goal : {Vector3{4, 0, -6}, Vector3{-3, 0, -9}}) {
        Play().WalkTo(goal, {.Within = 0.5f, .Limit = 30});
        Play().Wait(2);
    }
    const Vector3 block = PositionOf("anna");
    EXPECT_LT(block.X, 5) << "the block came round";
    EXPECT_LT(Distance(block, Play().Player()->Position()), 4);
    KeepShot(Play(), Format("rescue-round-the-{0}", GetParam().Name));
}

// The trunks stand 1.66 apart with a radius of 0.38, which leaves gaps of 0.9; the rock keeps the
// same gap to the last trunk: 1.9 - 0.38 - 0.62. The fence and the house both reach from z = -9 to
// 5.
INSTANTIATE_TEST_SUITE_P(
    Rescue, RopeSnag,
    testing::Values(
        // A fence between the block and where the character goes, which the character walks round.
        Snag{"fence", R"([{"name": "Fence", "position": [8, 1, -2], "BoxCollider": {"size": [0.3, 2, 14]}}])"},
        // A house whose corner the character turns.
        Snag{"house", R"([{"name": "House", "position": [7, 1, -2], "BoxCollider": {"size": [3, 2, 14]}}])"},
        // A row of trunks with gaps that the character fits through and the block does not, and a rock at its end.
        Snag{"trees", R"([{"name": "Fir1", "position": [8, 0, -9.5], "CapsuleCollider": {"radius": 0.38, "height": 4}},
                         {"name": "Fir2", "position": [8, 0, -7.84], "CapsuleCollider": {"radius": 0.38, "height": 4}},
                         {"name": "Fir3", "position": [8, 0, -6.18], "CapsuleCollider": {"radius": 0.38, "height": 4}},
                         {"name": "Fir4", "position": [8, 0, -4.52], "CapsuleCollider": {"radius": 0.38, "height": 4}},
                         {"name": "Fir5", "position": [8, 0, -2.86], "CapsuleCollider": {"radius": 0.38, "height": 4}},
                         {"name": "Rock", "position": [8, 0, -0.96], "CapsuleCollider": {"radius": 0.62, "height": 2}}])"}),
    [](const testing::TestParamInfo<Snag>& info) { return std::string(info.param.Name); });

TEST_F(Rescue, DraggedToTheFireASettlerThawsAndMovesIn) {
    Start();
    Build("house", BuildingType::Dormitory, {Slot(-6, 4)});
    Give(CollectableType::Rope, 1);
    Approach("anna");
    // The walk stops as soon as the block is delivered, which happens at the edge of the trigger.
    // The block then comes to rest 1.5 from the fire's centre.
    Play().WalkTo({-2, 0, -2}, {.Until = [&] { return Record("anna")->State == Delivered; }});
    AwaitState("anna", Delivered);
    EXPECT_NEAR(PositionOf("anna").Magnitude(), 1.5f, 0.05f);
    EXPECT_FALSE(Rope()->IsActiveAndEnabled());
    Play().Wait(0.4);
    KeepShot(Play(), "rescue-at-the-fire");

    Play().WaitUntil([&] { return Play().IsVisible("anna/Smile"); }, 2.5);
    AwaitState("anna", Idle);
    // The counter moves because the fixture enables the advert placed after a rescue.
    EXPECT_EQ(User()->InterstitialsCounter, 1);
    AwaitArrival("anna", "house");

    Play().Restart();
    EXPECT_EQ(Record("anna")->Building->Id, "house");
    EXPECT_THAT(Holders("house"), ElementsAre("anna"));
    EXPECT_LT(Distance(PositionOf("anna"), Vector3{-6, 0, 4}), 0.06f);
    EXPECT_FALSE(Shows("anna", "Freezing"));
}

TEST_F(Rescue, AtAFullBonfireASettlerWaitsForTheUpgrade) {
    Start();
    // A bonfire of level 1 has room for one, and boris takes it. Anna is delivered all the same,
    // but can thaw only at level 2, which has room for nine.
    SetState("boris", Idle);
    Registry().Resque("anna");
    AwaitState("anna", Delivered);
    Approach("anna");
    Play().Wait(4);
    EXPECT_EQ(Record("anna")->State, Delivered);
    EXPECT_EQ(Play().TextOf("anna/Thought"), "Lvl\u00A02");

    SetBuilding("bonfire", &Building::Level, 2);
    AwaitState("anna", Idle);
}

TEST_F(Rescue, OneWhoIsLoadedByTheFireThawsOnce) {
    Start();
    Play().RestartWith(
        [&](World::Builder& world) { world.Npc = Replacing(world.Npc, With(Record("anna"), &Npc::State, Delivered)); });
    int thaws = 0;
    // A thaw is counted by its voice, any of three neighbouring tracks. The wait after Idle leaves
    // time for a second one to be heard.
    const Subscription counting =
        Play().Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe([&](AudioTrackType track) {
            thaws += track >= AudioTrackType::RescueVoice1 && track <= AudioTrackType::RescueVoice3;
        });
    AwaitState("anna", Idle);
    Play().Wait(4);
    counting.Dispose();
    EXPECT_EQ(thaws, 1);
    EXPECT_EQ(User()->InterstitialsCounter, 1);
}

TEST_F(Rescue, ABlockThatTouchesTheFireTwiceIsDeliveredOnce) {
    Start();
    SetState("anna", Roped);
    const Ref<SceneObject> fire = Play().FindInWorld("Fire");
    // Neither task is awaited here. The first is still under way when the second is asked for, and
    // the second must return at once without starting another delivery.
    const Task<> first = Ice("anna").Deliver(fire);
    const Task<> second = Ice("anna").Deliver(fire);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted()) << "the block is already on its way";

    AwaitState("anna", Idle);
    EXPECT_NEAR(PositionOf("anna").Magnitude(), 1.5f, 0.05f);
    EXPECT_EQ(User()->InterstitialsCounter, 1);
}

// While a settler is in the ice its agent is off, and the walks that its loop asks for wait. Each new one ends the
// last.
TEST_F(Rescue, TheWalksThatWaitForTheAgentDoNotPileUp) {
    Start();
    // Level 2 has room for both, so only the fire, which is out, keeps them in the ice. It is lit
    // again after the counting has begun, so no start is missed.
    SetBuilding("bonfire", &Building::Level, 2);
    SetBuilding("bonfire", &Building::State, BuildingState::Idle);
    SetState("anna", Delivered);
    SetState("boris", Delivered);
    Play().Wait(5);
    SetState("boris", Destroyed);
    Play().WaitUntil([] { return !Settler("boris"); });

    int starts = 0;
    const Subscription counting =
        Settler("anna")->Owner().GetComponent<NpcMovementBehaviour>()->StartMovingListener().Subscribe(
            [&] { ++starts; });
    SetBuilding("bonfire", &Building::State, BuildingState::Active);
    Play().WaitUntil([&] { return starts > 0; });
    // A few more frames give any other waiting walk the chance to set out as well.
    Play().Step(3);
    counting.Dispose();
    EXPECT_EQ(starts, 1) << "only the last walk sets out";
    Play().WaitUntil([&] { return AsVector3(Record("anna")->Position).Magnitude() < 3; });
}

TEST_F(Rescue, ASurplusVillagerGoesIndoorsForGood) {
    // At 0 percent no further villager is to stay in view. The bonfire's level 2 and the two slots
    // in the house rule out a lack of room as the reason.
    Tuning("NpcAlivePercent") = 0;
    Start();
    Build("house", BuildingType::Dormitory, {Slot(-6, 4), Slot(-7, 4)});
    SetBuilding("bonfire", &Building::Level, 2);
    SetState("boris", Idle);
    Registry().Resque("anna");
    AwaitState("anna", Hidden);
    Play().WaitUntil([] { return !Settler("anna"); });
    // Taken once the settler has left the scene, so that whatever still ran on its behalf would
    // show up as a different record 16 seconds later.
    const Shared<Npc> removed = Record("anna");
    Play().Wait(16);
    EXPECT_EQ(Record("anna"), removed) << "nothing of it is left to change its record";
    EXPECT_EQ(removed->State, Destroyed);
    EXPECT_THAT(Concat(Holders("house"), Holders("bonfire")), testing::Not(testing::Contains("anna")));
}

}  // namespace

}  // namespace Borea
