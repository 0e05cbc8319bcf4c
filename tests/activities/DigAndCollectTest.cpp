/*
 * Plays the way from digging up fossils to exchanging full sets, in a whole game with its scene
 * and overlays. A test prepares the world with a tuned configuration or with a restart that edits
 * the saved state, then walks and taps as a player would. Waiting runs the game on until a
 * condition holds, after which the test checks the state, the goods held and what is on the
 * screen. Objects of the scene are looked up again after a restart, while ids and amounts are kept
 * as plain values.
 */
#include <gmock/gmock.h>

#include "activities/collections/CollectionsOverlay.h"
#include "activities/holes/HoleBehaviour.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

using enum CollectableType;

// The prefix keeps the shots of these tests together: "-hole.png" is kept as
// "dig-and-collect-hole.png".
void Shoot(Game& game, std::string_view name) {
    KeepShot(game, "dig-and-collect" + std::string(name));
}

// Tells pieces by the number of their type, strictly between Fossil and 7000. Fossils themselves
// are left out, so ten fossils opened for ten pieces count as 10 and not as 20.
int PiecesHeld(const World& world) {
    int pieces = 0;
    for (const auto& held : CombinedInventory(world)) {
        if (held->Type > Fossil && static_cast<int>(held->Type) < 7000) pieces += held->Amount;
    }
    return pieces;
}

// The search also covers holes that are not out, so those are filtered away by whether their
// object is active.
std::vector<Ref<HoleBehaviour>> ActiveHoles() {
    return Filter(Scenes::FindComponents<HoleBehaviour>(),
                  [](const Ref<HoleBehaviour>& hole) { return hole->Owner().ActiveInHierarchy(); });
}

// The quest line is left out, so every quest counts as done and the holes are on from the first build.
/// The tent's screen, opened as its entrance opens it.
void OpenTheTent(Game& game) {
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    // The overlay opens over several frames, so the game has to be run on until the task completes
    // before anything on the screen can be tapped.
    auto opening = game.Resolve<IUiService>().OpenOverlayAsync<CollectionsOverlay>(store, OpenType::Single);
    game.WaitUntil([&] { return opening.IsCompleted(); });
    game.Wait(0.5);
}

/// A restart with the Inuit set whole but for the arrows, of which the character holds as many as given.
void HoldTheInuitSet(Game& game, int arrows) {
    game.RestartWith([arrows](World::Builder& world) {
        Character::Builder character{*world.Character};
        // Adds to what the character holds instead of replacing it, so goods from the start of the
        // game stay.
        character.Collectables = CompositeCollectable{character.Collectables}
                                     .Increase(InuitArrows, arrows)
                                     .Increase(InuitBoot, 2)
                                     .Increase(InuitDrum, 1)
                                     .Increase(InuitGloves, 2)
                                     .Collectables();
        world.Character = character.Build();
    });
}

TEST(DigHoles, SomeSpotsAreOutAndTheSpadeDigsOneForFossils) {
    Game game;
    EXPECT_EQ(game.State()->Holes.size(), 6u) << "every spot has its record";
    const auto holes = ActiveHoles();
    ASSERT_EQ(holes.size(), 3u);

    // The character gets the shovel through a restart, after the first check has seen the holes
    // without it.
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        character.Tools = character.Tools.With(Share(Tool{ToolType::DigShovel, 1}));
        world.Character = character.Build();
    });
    // Looked up after the restart, since the holes found before it belong to the world that was
    // left.
    const Ref<HoleBehaviour> hole = ActiveHoles().at(0);
    // Kept as a string of its own, because the hole is looked up by it in the state after the next
    // restart.
    const std::string id = hole->Id();
    game.WalkTo(hole->Owner().Position(), {.Within = 0.9f});
    game.Wait(0.3);
    Shoot(game, "-hole.png");
    // No tap is needed: standing within reach with the shovel is enough, and the record in the
    // state tells when the digging is done.
    game.WaitUntil([&] { return FirstOrDefault(game.State()->Holes, HasId(id))->Completed; }, 15);
    EXPECT_EQ(game.Held(Fossil), 3);
    game.WaitUntil([&] { return game.IsVisible("RewardOverlay"); }, 5);

    game.Restart();
    EXPECT_TRUE(FirstOrDefault(game.State()->Holes, HasId(id))->Completed) << "a dug hole stays dug";
    EXPECT_EQ(ActiveHoles().size(), 3u) << "dug holes take part in the draw";
}

// The arrival in the town completes the holes quest at once, after the world has been built.
TEST(DigHoles, TheHolesQuestOpensTheTutorialAndTheHolesComeOutAtTheNextBuild) {
    // The first quest completes on arrival at home and is the one that enables the holes. The
    // second waits for a trigger that this test does not pull, so the quest line does not end with
    // the first.
    Game game{Tuned(R"({
      "params": {"default": {"ArchaeologicalHolesEnableAfterQuestId": "arrive"}},
      "progress": {"quests": [
        {"id": "arrive", "actionType": "trigger", "locality": "home", "targetValueType": "locality", "targetValue": "home"},
        {"id": "later", "actionType": "trigger", "locality": "home", "targetValueType": "none", "targetValue": "never"}]}})")};
    game.WaitUntil([&] { return game.IsVisible("CollectionsTutorialOverlay"); }, 10);
    EXPECT_TRUE(ActiveHoles().empty()) << "not before the world is built again";
    game.Tap("CollectionsTutorialOverlay/Close");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("CollectionsTutorialOverlay"));

    // The quest is complete in the saved state by now, so this build puts the holes out.
    game.Restart();
    EXPECT_EQ(ActiveHoles().size(), 3u);
}

TEST(CollectionsTent, ItsButtonShowsAtTheEntranceOnceItIsOpenAndLeadsToTheCollections) {
    Game game;
    game.WalkTo("ArchaeologicalTent/Entrance");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("CollectionsButton/Button")) << "the tent is still shut";

    game.RestartWith([](World::Builder& world) {
        // The old record is taken out before the new one goes in, so the tent does not end up with
        // two records under one id.
        world.Buildings =
            world.Buildings.Without(HasId("archaeological-tent"))
                .With(Share(Building{"archaeological-tent", BuildingType::ArchaeologicalTent, BuildingState::Idle, 1}));
    });
    // The character goes away first, so that the second walk arrives at the entrance anew.
    game.WalkTo(Vector3{30, 0, 0});
    game.WalkTo("ArchaeologicalTent/Entrance");
    game.WaitUntil([&] { return game.CanTap("CollectionsButton/Button"); }, 3);
    game.Wait(0.3);
    Shoot(game, "-building.png");
    game.Tap("CollectionsButton/Button");
    game.WaitUntil([&] { return game.IsVisible("CollectionsOverlay"); }, 3);
}

TEST(CollectionsTent, ATriggerQuestPointsAtItsButtonUntilThePressCompletesIt) {
    // The press on the button is the trigger this quest waits for. The quest after it keeps the
    // line going once the first is complete.
    Game game{Tuned(R"({"progress": {"quests": [
        {"id": "press", "actionType": "trigger", "locality": "home", "targetValueType": "building", "targetValue": "collections-open"},
        {"id": "later", "actionType": "trigger", "locality": "home", "targetValueType": "none", "targetValue": "never"}]}})")};
    // The tapped button opens a single piece, which takes a fossil.
    Give(game, Fossil, 1);
    OpenTheTent(game);
    EXPECT_TRUE(game.IsVisible("CollectionsOverlay/Open/One/Pointer"));
    game.Tap("CollectionsOverlay/Panel/Open/One");
    game.WaitUntil([&] { return !game.IsVisible("CollectionsOverlay/Open/One/Pointer"); }, 3);
    const Shared<Journal> journal = game.State()->Journal;
    // Either outcome proves the press: the journal has moved on to another quest, or it still
    // stands at this one with its state complete.
    EXPECT_TRUE(journal->ActiveQuestId != "press" || journal->State == JournalState::Complete);
}

TEST(CollectionsTent, TheFossilsHeldLeadToTheShop) {
    Game game;
    OpenTheTent(game);
    game.Tap("CollectionsOverlay/Panel/Top/Fossils");
    game.WaitUntil([&] { return game.IsVisible("ShopOverlay"); }, 3);
}

TEST(CollectionsTent, TenFossilsOpenTenPiecesOfTheFirstCollection) {
    Game game;
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        // The later check for 0 fossils relies on these ten being the only ones held.
        character.Collectables = CompositeCollectable{character.Collectables}.Increase(Fossil, 10).Collectables();
        world.Character = character.Build();
    });
    OpenTheTent(game);
    Shoot(game, "-tent.png");
    ASSERT_TRUE(game.CanTap("CollectionsOverlay/Panel/Open/Several"));
    game.Tap("CollectionsOverlay/Panel/Open/Several");
    game.WaitUntil([&] { return game.IsVisible("RewardOverlay"); }, 5);
    game.Wait(2);
    Shoot(game, "-pieces.png");
    EXPECT_EQ(game.Held(Fossil), 0);
    // Ten fossils give ten pieces, counted over all types because the draw decides which ones
    // come.
    EXPECT_EQ(PiecesHeld(*game.State()), 10);
    ASSERT_TRUE(game.State()->Collections);
    EXPECT_EQ(game.State()->Collections->TargetCollectionId, "dinosaur");
    EXPECT_EQ(game.State()->Collections->CollectionRares.size(), 6u);

    // The rewards are closed before the help button of the overlay beneath them is tapped.
    game.Tap("RewardOverlay/Close");
    game.Wait(0.5);
    game.Tap("CollectionsOverlay/Panel/Top/Help");
    game.Wait(1.5);
    EXPECT_TRUE(game.IsVisible("CollectionsTutorialOverlay"));
    Shoot(game, "-tutorial.png");
}

TEST(CollectionsTent, AFullSetIsExchangedForItsRewardAndTheChestListsTheRewards) {
    Game game;
    // Three arrows where the set needs two, so that one must be left after the exchange.
    HoldTheInuitSet(game, 3);
    // Read after the restart and before the exchange, so the differences checked at the end are
    // the reward alone: 250 soft and 5 hard.
    const int soft = game.Held(Soft);
    const int hard = game.Held(Hard);
    OpenTheTent(game);

    const std::string card = "CollectionsOverlay/inuit";
    ASSERT_TRUE(game.CanTap(card + "/Reward/Chest/Info"));
    game.Tap(card + "/Reward/Chest/Info");
    game.Wait(0.5);
    EXPECT_TRUE(game.IsVisible(card + "/Reward/Chest/Tooltip"));
    Shoot(game, "-chest.png");
    game.Tap(card + "/Reward/Chest/Info");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible(card + "/Reward/Chest/Tooltip")) << "a second tap closes it";

    ASSERT_TRUE(game.CanTap(card + "/Exchange"));
    game.Tap(card + "/Exchange");
    game.WaitUntil([&] { return game.IsVisible("RewardOverlay"); }, 5);
    EXPECT_EQ(game.Held(InuitArrows), 1) << "only what the set needs leaves";
    // Amounts held are not negative, so a sum of 0 means that all three are gone.
    EXPECT_EQ(game.Held(InuitBoot) + game.Held(InuitDrum) + game.Held(InuitGloves), 0);
    EXPECT_EQ(game.Held(Soft), soft + 250);
    EXPECT_EQ(game.Held(Hard), hard + 5);
}

// A set whose reward gives nothing is not exchanged: its card offers neither the exchange nor the way to the shop,
// and the set is kept.
TEST(CollectionsTent, ASetThatGivesNothingIsNotTaken) {
    // Only the reward matters here: the set needs the same pieces as before, but its reward
    // amounts to 0.
    Game game{Tuned(R"({"collections": {"values": [{"id": "inuit", "nameKey": "collection.inuit",
        "requiredCollectables": "inuitarrows:2,inuitboot:2,inuitdrum:1,inuitgloves:2", "rewardCollectables": "soft:0"}]}})")};
    // Exactly the set: 2 arrows, 2 boots, 1 drum and 2 gloves, the 7 pieces counted at the end.
    HoldTheInuitSet(game, 2);
    OpenTheTent(game);
    const std::string card = "CollectionsOverlay/inuit";
    ASSERT_TRUE(game.IsVisible(card));
    Shoot(game, "-set-for-nothing.png");
    EXPECT_FALSE(game.IsVisible(card + "/Exchange")) << "it offers to take the set for nothing";
    EXPECT_FALSE(game.IsVisible(card + "/Locked")) << "it sends the player to the shop for it";
    // Gives an exchange that would start without a tap the time to show itself before the pieces
    // are counted.
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("RewardOverlay"));
    EXPECT_EQ(game.Held(InuitArrows) + game.Held(InuitBoot) + game.Held(InuitDrum) + game.Held(InuitGloves), 7);
}

}  // namespace
}  // namespace Borea
