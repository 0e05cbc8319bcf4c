/*
 * Plays a small quarry in a running game and checks how breakable hurdles are shown, struck, paid
 * out and saved. The quarry holds placeholders, and a hurdle is in the scene while its placeholder
 * is near the player, so the tests ask the scene for what is shown and the registry for what
 * exists. Damage lives in a record of the game state, which outlasts both the shown object and a
 * restart. Tests that strike a hurdle give the pickaxe first, walk up to it and step the game
 * until the state holds what they wait for.
 */
#include "objects/Yard.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/offers/DropOfferBehaviour.h"
#include "support/Shots.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;

// Levels are shares of baseHealth: stone emits one piece at 0.75 of 40, which is 30, and two more
// at 0, so breaking it yields 3. Granite needs tool level 2, while Give hands out level 1.
constexpr auto Config = R"({
    "hurdles": {
        "values": [
            {"type": "stone", "toolType": "pickaxe", "toolLevel": 1, "baseHealth": 40, "displayLevels": "0.4,0.75",
             "emitLevels": "0.75:stone:1,0:stone:2", "renderDamage": "10", "rewardFactor": 1, "rewardValue": 7},
            {"type": "granite", "toolType": "pickaxe", "toolLevel": 2, "baseHealth": 40, "displayLevels": "0.4,0.75",
             "emitLevels": "0:stone:5", "renderDamage": "10"}],
        "groups": [{"id": "later", "unlockQuestId": "second"}]},
    "params": {"default": {"FoundationCleaningCollectables": true}}})";

// Seen from the player's start at the origin, "grouped" is about 2.2 away, "near" 3, "hard" about
// 4.2 and "far" 20, which is out of sight. The tags "ore" and "Ore" differ in case, and the lookup
// by tag has to find both.
const Yard Quarry{.Nodes = R"([{"template": "Objects/Hurdles", "children": [
        {"name": "A", "template": "Hurdles/Places/Stone", "position": [0, 0, 3], "HurdlePlaceholder": {"id": "near"}},
        {"name": "B", "template": "Hurdles/Places/Stone", "position": [20, 0, 0], "HurdlePlaceholder": {"id": "far", "tags": ["ore"]}},
        {"name": "C", "template": "Hurdles/Places/Granite", "position": [-3, 0, -3], "HurdlePlaceholder": {"id": "hard", "tags": ["Ore"]}},
        {"name": "Later", "HurdlesGroupBehaviour": {"id": "later"}, "children": [
            {"template": "Hurdles/Places/Stone", "position": [2, 0, -1], "HurdlePlaceholder": {"id": "grouped"}}]}]}])",
                  .Fields = R"({"hurdles": "Hurdles"})",
                  .Config = Config};

const WalkOptions UpTo{.Within = 1.3f};

// Empty while the hurdle is not on show, because this search does not ask for inactive objects.
Ref<HurdleBehaviour> Shown(const std::string& id) {
    return FirstOrDefault(Scenes::FindComponents<HurdleBehaviour>(), Where(&HurdleBehaviour::Id, id));
}

// A hurdle without a record counts as unhurt, at the base health that both types share.
int HealthOf(const Game& game, const std::string& id) {
    const auto record = game.State()->FindHurdle(id);
    return record ? record->LatestHealth : 40;
}

// Queries may finish only as the game steps, so the game is advanced before the result is read.
std::vector<std::string> IdsOf(Game& game, const Task<RenderObjects>& query) {
    game.WaitUntil([&] { return query.IsCompleted(); });
    return Map(query.Result(), &IRenderObject::Id);
}

TEST(Hurdles, KeepTheirDamageOffScreenAndStayGoneOnceBroken) {
    Game game{Quarry};
    Give(game, ToolType::Pickaxe);
    EXPECT_FALSE(Shown("far"));
    game.WalkTo("near", UpTo);
    // 20 of 40 is a share of 0.5, between the display levels 0.4 and 0.75, hence the Damaged state
    // expected after the walk back.
    game.WaitUntil([&] { return HealthOf(game, "near") == 20; });

    // This spot is about 18 from "near" and 4 from "far", so the first leaves the scene and the
    // second enters it.
    game.WalkTo({17, 0, -3});
    EXPECT_FALSE(Shown("near"));
    EXPECT_TRUE(Shown("far")->Owner().Find("Root/States/Whole")->ActiveSelf()) << "in the object that showed the other";
    game.WalkTo({0, 0, 0}, {.Until = [] { return Shown("near").IsSet(); }});
    EXPECT_TRUE(Shown("near")->Owner().Find("Root/States/Damaged")->ActiveSelf());
    EXPECT_FALSE(game.IsVisible("HealthBar/Bar")) << "no hit is replayed";

    game.WalkTo("near", UpTo);
    // One stone at the 0.75 level and two at 0. Waiting for the stones, not for the health, lets
    // them reach the player before the restart.
    game.WaitUntil([&] { return game.Held(Stone) == 3; });
    game.Restart();
    // Without a saved record HealthOf would answer 40, so this also proves that the record
    // survived.
    EXPECT_LE(HealthOf(game, "near"), 0);
    EXPECT_FALSE(game.FindInWorld("near"));
}

TEST(Hurdles, AreShownWhereTheirPlaceholdersStandAndGivenBackWhenThoseGo) {
    Game game{Quarry};
    const auto registry = Only<HurdlesBehavior>();
    EXPECT_FALSE(Shown("far"));
    // Nothing is shown for "far" yet, so this moves its placeholder, and the hurdle must then
    // appear at the new place.
    registry->Hurdles().at("far")->Owner().SetPosition({1, 0, 3});
    game.WaitUntil([] { return Shown("far").IsSet(); }, 2);
    EXPECT_EQ(Shown("far")->Owner().Position(), Vector3(1, 0, 3));

    ASSERT_TRUE(Shown("near"));
    // Destroying the placeholder does not call for the hurdle to vanish in view; the check comes
    // after the player has walked away.
    registry->Hurdles().at("near")->Owner().DestroyImmediate();
    game.WalkTo({17, 0, -3});
    EXPECT_FALSE(Shown("near")) << "its hurdle went back to the pool once out of sight";
}

TEST(Hurdles, ResistAToolThatIsTooWeak) {
    Game game{Quarry};
    Give(game, ToolType::Pickaxe);
    game.WalkTo("hard", UpTo);
    game.Wait(3);
    // The hurdle is still picked as the target, but a level 1 pickaxe cannot work on granite, so
    // three seconds beside it cost no health.
    EXPECT_TRUE(Shown("hard")->ActiveTarget());
    EXPECT_FALSE(Shown("hard")->Available());
    EXPECT_EQ(HealthOf(game, "hard"), 40);
}

TEST(Hurdles, ClearingPaysWhatIsLeftOnce) {
    Game game{Quarry};
    const auto registry = Only<HurdlesBehavior>();
    const auto near = registry->Hurdles().at("near");
    const auto far = registry->Hurdles().at("far");
    // Emit index 0 is recorded as paid, which leaves "far" just the two stones of its last level.
    game.Store().Dispatch(
        HurdleAdded{Share(Hurdle{.Id = "far", .Type = "stone", .LatestHealth = 20, .EmitIndices = {0}})});

    // "near" is passed twice but pays its 3 once. With the 2 from "far" that makes 5, where a
    // second payment would make 8.
    registry->ClearHurdles(std::vector{near, far, near}, false);
    EXPECT_EQ(game.Held(Stone), 3 + 2);
    registry->ClearHurdles(std::vector{near, far}, false);
    EXPECT_EQ(game.Held(Stone), 5);
    game.Wait(1.2);
    EXPECT_FALSE(game.FindInWorld("near"));

    // Granite is worked with a pickaxe too, but it asks for level 2 and stays whole.
    registry->ClearPickaxeHurdles();
    EXPECT_EQ(HealthOf(game, "grouped"), 0);
    EXPECT_EQ(HealthOf(game, "hard"), 40);
}

TEST(Hurdles, OnlyABlowLeavesAnOffer) {
    Game game{Quarry};
    Give(game, ToolType::Pickaxe);
    const auto registry = Only<HurdlesBehavior>();
    List<Collectable> offered;
    // Subscribed before the first blow, so that no offer is missed.
    registry->DropOfferListener().Subscribe(
        &*registry, [&](const HurdleDropOffer& offer) { offered = offered.With(offer.Collectable); });

    registry->ClearHurdles(std::vector{Shown("hard")}, false);
    game.WalkTo("near", UpTo);
    game.WaitUntil([&] { return HealthOf(game, "near") <= 0; });
    game.Wait(0.5);
    // The 7 is stone's rewardValue. Comparing the whole list would also expose a second offer.
    EXPECT_EQ(TextOf(offered), "stone:7");
}

TEST(Hurdles, ABlowDropsAnOfferBesideTheHurdleThatIsClaimedForAnAdvertOnce) {
    Game game{Quarry};
    Give(game, ToolType::Pickaxe);
    game.WalkTo("near", UpTo);
    game.WaitUntil([&] { return HealthOf(game, "near") <= 0; });
    game.WaitUntil([] { return !Scenes::FindComponents<DropOfferBehaviour>().empty(); }, 2);
    const Ref<DropOfferBehaviour> drop = Scenes::FindComponents<DropOfferBehaviour>().front();
    int gone = 0;
    // The subscription has to stay in scope until the end, when the count must be exactly one.
    const Subscription watch = drop->DestroyListener().Subscribe([&] { ++gone; });

    game.Wait(1.2);
    const Vector3 landed = drop->Owner().Position();
    EXPECT_LE(Distance(landed, Vector3{0.5f, 0, 3.5f}), 3.01f) << "within the reach of a jump from the hurdle";
    game.WalkTo(landed, {.Within = 0.4f});
    game.WaitUntil([&] { return game.IsVisible("Drop/Panel/Layout/Claim"); }, 2);
    EXPECT_EQ(game.TextOf("Drop/Panel/Layout/Gift/Amount"), "+7");
    KeepShot(game, "drop.png");

    // Read just before the tap, so the stones already held from the hurdle itself are not mistaken
    // for the offer's 7.
    const int before = game.Held(Stone);
    game.Tap("Drop/Panel/Layout/Claim");
    game.WaitUntil([&] { return game.Held(Stone) == before + 7; }, 40);
    EXPECT_FALSE(drop) << "claimed, it goes";
    EXPECT_EQ(gone, 1);
}

TEST(Hurdles, TheNearestAreThoseThatCanBeBroken) {
    Game game{Quarry};
    Give(game, ToolType::Pickaxe);
    const auto registry = Only<HurdlesBehavior>();
    // "hard" emits stone too, but needs a better tool and is left out. "grouped" stands closest of
    // all and is missing as well, since its group waits for a quest.
    EXPECT_THAT(IdsOf(game, registry->FindNearestByCollectable(Stone, 5)), ElementsAre("near", "far"));
    // The lookup by tag does list "hard", in spite of its tool level, and puts it before "far" by
    // distance.
    EXPECT_THAT(IdsOf(game, registry->FindNearestByTag("ore", 5)), ElementsAre("hard", "far"));
    EXPECT_THAT(IdsOf(game, registry->FindNearestByType("Stone", 1)), ElementsAre("near"));

    // The task is kept while the nearest hurdle's placeholder is destroyed, and its result must
    // name the next one instead.
    const auto overtaken = registry->FindNearestByType("stone", 1);
    registry->Hurdles().at("near")->Owner().DestroyImmediate();
    EXPECT_THAT(IdsOf(game, overtaken), ElementsAre("far"));
}

TEST(Hurdles, AGroupAppearsWithItsQuestAndStays) {
    Yard yard = Quarry;
    Json config = ParseJson(Config);
    // The group unlocks with "second", so the list needs a quest before it to show the group still
    // hidden.
    config["progress"]["quests"] = ParseJson(R"([{"id": "first"}, {"id": "second"}])");
    yard.Config = config.dump();
    Game game{yard};

    // One game runs through all three cases, so the group shown for "second" must be hidden again
    // for an id that is not in the quest list.
    for (const auto& [quest, shown] : {std::pair{"first", false}, {"second", true}, {"unknown", false}}) {
        game.RestartWith(
            [&](World::Builder& world) { world.Journal = With(world.Journal, &Journal::ActiveQuestId, quest); });
        EXPECT_EQ(Shown("grouped").IsSet(), shown) << quest;
    }
}

TEST(Hurdles, StandingOnesNeedNoRenderer) {
    // This hurdle stands in the scene itself, without a placeholder. Its override fixes the
    // display level at 0, which shows Remains although it has not been struck.
    Game game{Yard{.Nodes = R"([{"name": "Hurdles", "HurdlesBehavior": {}, "children": [
            {"template": "Hurdles/Stone", "tag": "Hurdle", "position": [0, 0, 3],
             "HurdleBehaviour": {"id": "half", "overrideDisplayLevel": true, "displayLevel": 0}}]}])",
                   .Fields = R"({"hurdles": "Hurdles"})",
                   .Config = Config}};
    Give(game, ToolType::Pickaxe);
    EXPECT_TRUE(Shown("half")->Owner().Find("Root/States/Remains")->ActiveSelf());
    EXPECT_THAT(IdsOf(game, Only<HurdlesBehavior>()->FindNearestByType("stone", 1)), ElementsAre("half"));
    game.WalkTo("half", UpTo);
    game.WaitUntil([&] { return !Shown("half"); }, 5);
    game.Restart();
    // Leaves time for a broken hurdle to come back by mistake before looking.
    game.Wait(1.1);
    EXPECT_FALSE(Shown("half"));
}

}  // namespace
}  // namespace Borea
