/*
 * Plays a line of quests through a whole running game and checks what the player and the saved
 * state end up with: the quest card, rewards, unlocks, cutscenes and restarts. Many of the tests
 * swap the game's own quests for a short line of three, served as settings by a fake web
 * transport, and can patch that line further. Progress is mostly forced by dispatching actions to
 * the store, after which the test lets game time run until the journal names the next quest.
 * Checks then read the latest state or user snapshot, or what is visible on screen.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Json.h"
#include "engine/platform/Files.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "support/FakeWebTransport.h"
#include "support/Game.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;

// Merged over the fallback settings, where a merge patch replaces arrays whole, so these three
// quests are the entire line. Order matters, because index settings count from zero:
// "collect-wood" is 0, "shed" is 1 and "meet" is 2.
constexpr auto Line = R"({
  "progress": {
    "quests": [
      {"id": "collect-wood", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
       "targetValue": "wood:10", "rewards": "soft:50,hard:5"},
      {"id": "shed", "actionType": "build", "locality": "home", "targetValueType": "building", "targetValue": "sawmill-9",
       "focusObjectType": "sink", "focusObjectId": "shed-sink", "titleKey": "quest.light-bonfire"},
      {"id": "meet", "actionType": "talk", "locality": "home", "targetValueType": "npc", "targetValue": "nobody",
       "focusObjectType": "building", "focusObjectId": "landmark", "rewards": "soft:7"}],
    "cutscenes": [], "events": [], "sicks": [],
    "signs": [{"id": "way", "locality": "varada", "unlockQuestId": "meet"}]},
  "params": {"default": {"QuestShowRequiredSoftIndex": 2, "HungerEnableAfterQuest": "meet", "QuestPointerIndex": 3,
                         "ShopEnableAfterQuestIndex": 0, "ShamanActivateQuestIndex": 2}},
  "character": {"boosters": [{"type": "powerful", "afterQuestId": "collect-wood"}, {"type": "speed", "afterQuestId": "meet"}]}
})";

// Layers three sources, later ones winning: the fallback settings, Line, then the changes of a
// single test. Objects merge key by key but an array is replaced whole, so a change that names
// "quests" must list every quest it wants, while one that names only "signs" keeps the three
// quests of Line. The default "{}" changes nothing.
GameOptions WithLine(const char* changes = "{}") {
    Json params = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
    params.merge_patch(ParseJson(Line));
    params.merge_patch(ParseJson(changes));
    // Appended after the merges, because an array in a later patch would wipe these entries out.
    // The sink is tied to "collect-wood", so finishing that quest is what unlocks it.
    params["sinks"]["values"].push_back(
        {{"id", "shed-sink"}, {"afterQuestId", "collect-wood"}, {"requiredValues", "wood:12,stone:5,plank:2,soft:9"}});
    // Finishing "collect-wood" puts this kitchen into the locked state, which the collecting test
    // checks.
    params["buildings"]["values"].push_back(
        {{"id", "kitchen-9"}, {"buildingType", "kitchen"}, {"stateValues", "collect-wood:locked"}});
    // The 120 seconds are what the countdown on the card is checked against.
    params["buildings"]["values"].push_back(
        {{"id", "sawmill-9"}, {"buildingType", "sawmill"}, {"buildTimeSeconds", 120}});

    constexpr auto url = "https://settings.test/params";
    // The lambda below holds a shared pointer to the transport, so it outlives this function for
    // as long as the options do.
    const auto network = std::make_shared<FakeWebTransport>();
    network->Serve(url, params.dump());
    return {.Launch = {url}, .BeforeStart = [network](Application& app) { app.Provide<IWebTransport>(network); }};
}

// Puts the items straight into the inventory through the store, with no walking or pickup. Amounts
// add up over calls: 4 and then 6 wood meet a target of 10.
void Gain(Game& game, CollectableType type, int amount) {
    game.Store().Dispatch(InventoryUpdated{
        AsInventoryType(type), UpdateType::Add, ResourceSourceType::Hurdle, {Collectable::Of(type, amount)}});
}

// Waits up to 10 seconds for the journal to name the quest, then runs 0.45 seconds more, so that
// the checks that follow don't look at the very moment the id changed. An empty id waits for the
// end of the line.
void WaitForQuest(Game& game, const std::string& id) {
    game.WaitUntil([&] { return game.State()->Journal->ActiveQuestId == id; }, 10);
    game.Wait(0.45);
}

// Fetches the latest properties at each call, so use it afresh inside a wait condition; a kept
// result may be out of date.
Shared<Properties> UserOf(Game& game) {
    return game.Resolve<IUserService>().Latest()->Properties<Properties>();
}

// The world's counterpart of the "shed-sink" entry in the settings; keep the id and the four
// amounts the same in both.
Shared<Sink> ShedSink() {
    return Share(Sink{.Id = "shed-sink",
                      .Locality = LocalityType::Home,
                      .Position = {-18, 0, 20},
                      .Required = CompositeCollectable{{Wood, 12}, {Stone, 5}, {Plank, 2}, {Soft, 9}}.Collectables()});
}

TEST(JournalPlay, TheGamesLineOpensOnItsFirstQuestOnlyWhenAskedFor) {
    {
        Game game;
        EXPECT_EQ(game.State()->Journal->ActiveQuestId, "");
        EXPECT_FALSE(game.IsVisible("Quest/Frame"));
    }
    Game game{{.QuestLine = true}};
    game.Wait(1);
    EXPECT_EQ(game.State()->Journal->State, JournalState::Progress);
    EXPECT_TRUE(game.IsVisible("Quest/Active"));
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
}

TEST(JournalPlay, TheIntroEndsWithAFlightToTheFirstQuest) {
    Game game{{.QuestLine = true, .ShowsOpening = true}};
    game.Wait(1);
    game.Tap("Skip");
    game.WaitUntil([&] { return Contains(UserOf(game)->PlayedCutscenes, "intro"); });
    // Taken before time runs on, so the first lock signal is caught even if the lock is released
    // again within the 1.8 seconds.
    const Task<bool> flight = game.Resolve<IRenderService>().LockListener().FirstAsync();
    game.Wait(1.8);
    ASSERT_TRUE(flight.IsCompleted());
    EXPECT_TRUE(flight.Result());
    EXPECT_TRUE(game.CanTap("Quest/Active"));
}

TEST(JournalPlay, ANewPlayerIsLedToTheShovelThePickaxeAndTheFirstWood) {
    Game game{{.QuestLine = true}};
    game.WaitUntil([&] { return game.IsVisible("Quest/Pointer"); }, 10);
    EXPECT_THAT(game.Warnings(), testing::Not(testing::Contains(testing::HasSubstr("not found"))));

    const auto isDone = [&] { return game.State()->Journal->State == JournalState::Complete; };
    game.WalkTo("shovel", {.Until = isDone});
    WaitForQuest(game, "take-pickaxe");
    game.WalkTo("pickaxe", {.Until = isDone});
    WaitForQuest(game, "collect-wood");
    // Stops at 10 wood, or after ten trees, so a tree that yields nothing can't keep the test
    // running forever.
    for (int trees = 0; trees < 10 && game.Held(Wood) < 10; ++trees) {
        const auto tree = game.Resolve<IRenderService>().FindAsync("wood", ObjectType::Hurdle);
        game.WaitUntil([&] { return tree.IsCompleted(); });
        game.WalkTo(tree.Result()->Parent()->Position(), {.Within = 1, .Until = isDone});
        game.Wait(2);
    }
    WaitForQuest(game, "light-bonfire");
    EXPECT_EQ(game.Held(Soft), 20);
}

TEST(JournalPlay, CollectingFollowsThePickupsAndPaysOnce) {
    Game game{WithLine()};
    game.Wait(0.5);
    const int coins = game.Held(Soft);
    // The expected title holds no-break spaces, so the same words with plain spaces would not
    // match.
    EXPECT_THAT(game.Texts("Quest"), ElementsAre("Chop\u00A010\u00A0wood", "0/10"));

    Gain(game, Wood, 4);
    auto& cache = game.Resolve<ICollectablesCacheService>();
    // The card counts wood in the cache on top of the inventory: 4 held and 3 in the cache read
    // 7/10. The entry is removed again below, so that the real total becomes 4 + 6 = 10.
    cache.AddCollectables(UpdateType::Add, {Collectable::Of(Wood, 3)});
    game.Step();
    EXPECT_EQ(game.TextOf("Quest/Progress"), "7/10");
    cache.RemoveCollectables(UpdateType::Add, {Collectable::Of(Wood, 3)});

    Gain(game, Wood, 6);
    game.Wait(1.3);
    EXPECT_EQ(game.TextOf("Quest/Complete"), "Quest complete!");
    EXPECT_EQ(game.FindFirst("Quest/Reward")->Children().size(), 15);
    // The card already says complete but the reward isn't paid yet; the 50 coins are there once
    // "shed" is active.
    EXPECT_EQ(game.Held(Soft), coins);

    WaitForQuest(game, "shed");
    EXPECT_EQ(game.Held(Soft), coins + 50);
    EXPECT_EQ(game.State()->Journal->State, JournalState::Progress);
    EXPECT_EQ(game.State()->FindBuilding("kitchen-9")->State, BuildingState::Locked);
    // The shop's index is 0, the quest just finished. The speed booster and hunger hang on "meet",
    // which is still to come, so they stay off.
    EXPECT_TRUE(UserOf(game)->ParamsIndex->ShopEnabled);
    EXPECT_FALSE(UserOf(game)->ParamsIndex->PeopleCountEnabled);
    EXPECT_TRUE(game.Resolve<IBoosterService>().Enabled(BoosterType::Powerful));
    EXPECT_FALSE(game.Resolve<IBoosterService>().Enabled(BoosterType::Speed));
    EXPECT_FALSE(game.State()->Hunger->Enabled);
}

// A game that ends however it may, its display lost or its power cut, keeps each quest it completed.
TEST(JournalPlay, AQuestCompletedIsSavedAtOnce) {
    Game game{WithLine()};
    game.Wait(0.5);
    Gain(game, Wood, 10);
    WaitForQuest(game, "shed");
    game.Kill();
    // No wood is given after the start, so reaching "shed" must come from what was saved.
    game.Start();
    WaitForQuest(game, "shed");
}

TEST(JournalPlay, QuittingDuringACompletionRunsItAgain) {
    Game game{WithLine()};
    const int coins = game.Held(Soft);
    Gain(game, Wood, 10);
    game.Wait(1);
    // Makes sure the restart falls inside the completion; without this the test could pass without
    // testing the interruption.
    ASSERT_EQ(game.State()->Journal->State, JournalState::Complete);

    game.Restart();
    WaitForQuest(game, "shed");
    // The second restart comes after the payment. The total must stay at 50 coins more, not 100,
    // after another 3 seconds.
    game.Restart();
    game.Wait(3);
    EXPECT_EQ(game.Held(Soft), coins + 50);
    EXPECT_EQ(game.State()->Journal->ActiveQuestId, "shed");
}

TEST(JournalPlay, BuildingListsItsNeedsAndThenCountsDown) {
    Game game{WithLine()};
    game.RestartAtQuest("collect-wood", [](World::Builder& world) { world.Sinks = world.Sinks.With(ShedSink()); });
    game.Store().Dispatch(BuildingAdded{Share(Building{"sawmill-9", BuildingType::Sawmill, BuildingState::Locked, 1})});
    Gain(game, Stone, 5);
    Gain(game, Wood, 10);
    WaitForQuest(game, "shed");
    EXPECT_TRUE(game.State()->FindSink("shed-sink")->Unlocked);
    // A number is what the sink still lacks, not reduced by what the player carries: 10 wood in
    // hand still shows 12. Stone, 5 held of 5, shows the enough mark in place of a number, plank
    // shows 2, and the 9 soft add no number.
    EXPECT_THAT(game.Texts("Quest/Needs"), ElementsAre("12", "2"));
    EXPECT_TRUE(game.IsVisible("Need2/Enough"));
    EXPECT_TRUE(game.IsVisible("Need3/Material"));

    auto& cache = game.Resolve<ICollectablesCacheService>();
    // Together these two entries stand for 3 wood on its way from the player to the sink, so the
    // first need drops from 12 to 9 before anything is delivered.
    cache.AddCollectables(UpdateType::Remove, {Collectable::Of(Wood, 3)});
    cache.AddSink(game.State()->FindSink("shed-sink"), {Collectable::Of(Wood, 3)});
    game.Step();
    EXPECT_EQ(game.TextOf("Need1"), "9");

    game.Store().Dispatch(ActivityStarted{ActivityType::Build, "sawmill-9"});
    // 120 seconds less 50.2 leaves 69.8, so both 1m 9s and 1m 10s are accepted.
    game.Wait(50.2);
    EXPECT_FALSE(game.IsVisible("Quest/Needs"));
    EXPECT_THAT(game.TextOf("Quest/Timer"), testing::AnyOf("1m 9s", "1m 10s"));

    // Setting the building to idle finishes the quest at once, without waiting out the rest of the
    // countdown.
    game.Store().Dispatch(
        BuildingUpdated{With(game.State()->FindBuilding("sawmill-9"), &Building::State, BuildingState::Idle)});
    WaitForQuest(game, "meet");
    EXPECT_FALSE(game.IsVisible("Quest/Timer"));
    EXPECT_FALSE(game.IsVisible("Need1"));
}

TEST(JournalPlay, ANewQuestUnlocksItsSignAndPointsAtItselfAndTheLastHidesTheCard) {
    Game game{WithLine()};
    game.RestartAtQuest("meet", [](World::Builder& world) { world.Signs = world.Signs.With(Share(Sign{"way"})); });
    EXPECT_TRUE(First(game.State()->Signs, HasId("way"))->Available);
    game.WaitUntil([&] { return game.IsVisible("Quest/Pointer"); }, 10);
    game.Tap("Quest/Active");
    EXPECT_FALSE(game.IsVisible("Quest/Pointer"));

    game.Store().Dispatch(TalkCompleted{"nobody"});
    // "meet" is the last quest, so the active id becomes empty.
    WaitForQuest(game, "");
    EXPECT_TRUE(game.State()->Hunger->Enabled);
    EXPECT_FALSE(game.IsVisible("Quest/Frame"));
}

TEST(JournalPlay, OnlyTheQuestsBeforeTheQuestPointerIndexPointAtTheCard) {
    // "meet" has index 2, so it points with the setting at 3 (2 < 3) and doesn't with it at 2.
    for (const int pointerIndex : {3, 2}) {
        Game game{
            WithLine(Format(R"({{"params": {{"default": {{"QuestPointerIndex": {0}}}}}}})", pointerIndex).c_str())};
        game.RestartAtQuest("meet");
        bool isShown = false;
        // Stops as soon as the pointer shows, but lets the full 8 seconds pass before concluding
        // that it doesn't.
        for (double waited = 0; waited < 8 && !isShown; waited += 0.25) {
            game.Wait(0.25);
            isShown = game.IsVisible("Quest/Pointer");
        }
        EXPECT_EQ(isShown, pointerIndex > 2) << "the third quest, with the index at " << pointerIndex;
    }
}

TEST(JournalPlay, ASecondQuestAtTheSamePlaceDoesNotPointAgain) {
    // Both quests focus on the same landmark; that shared place is what should keep the second
    // from pointing.
    Game game{WithLine(R"({"progress": {"quests": [
      {"id": "meet", "actionType": "talk", "locality": "home", "targetValueType": "npc", "targetValue": "nobody",
       "focusObjectType": "building", "focusObjectId": "landmark"},
      {"id": "meet-again", "actionType": "talk", "locality": "home", "targetValueType": "npc", "targetValue": "nobody",
       "focusObjectType": "building", "focusObjectId": "landmark"}]}})")};
    game.RestartAtQuest("meet");
    game.WaitUntil([&] { return game.IsVisible("Quest/Pointer"); }, 10);

    game.Store().Dispatch(TalkCompleted{"nobody"});
    WaitForQuest(game, "meet-again");
    // Looks every quarter second, since a single check at the end would miss a pointer that had
    // come and gone.
    for (double waited = 0; waited < 8; waited += 0.25) {
        game.Wait(0.25);
        ASSERT_FALSE(game.IsVisible("Quest/Pointer")) << waited << " s into the second quest";
    }
}

TEST(JournalPlay, AnUpgradeIsCompletedOnTheCardOnlyAfterItsResultHasClosed) {
    Game game{WithLine(R"({"progress": {"quests": [
      {"id": "warm", "actionType": "upgrade", "locality": "home", "targetValueType": "level", "targetValue": "bonfire::2",
       "focusObjectType": "building", "focusObjectId": "bonfire"},
      {"id": "meet", "actionType": "talk", "locality": "home", "targetValueType": "npc", "targetValue": "nobody"}]}})")};
    // Copies the bonfire found in the list and changes only its state and level, so id and
    // position stay. The list must contain a bonfire, as the result is dereferenced unchecked.
    const auto litAt = [](const List<Building>& buildings, int level) {
        Building::Builder fire{*FirstOrDefault(buildings, Where(&Building::Type, BuildingType::Bonfire))};
        fire.State = BuildingState::Active;
        fire.Level = level;
        return fire.Build();
    };
    // Starts at level 1, below the target of 2, so that the quest is still open when the upgrade
    // is dispatched.
    game.RestartAtQuest("warm", [&](World::Builder& world) {
        world.Buildings = Replacing(world.Buildings, litAt(world.Buildings, 1));
    });
    game.Wait(1);

    game.Store().Dispatch(BuildingUpdated{litAt(game.State()->Buildings, 2)});
    game.WaitUntil([&] { return game.IsVisible("UpgradeResultOverlay"); }, 3);
    // For as long as the result is open, the card must not show completion and the quest must stay
    // active. The 10 second limit fails the test if the overlay never closes.
    for (double waited = 0; game.IsVisible("UpgradeResultOverlay"); waited += 0.25) {
        ASSERT_LT(waited, 10) << "the result closes itself";
        EXPECT_FALSE(game.IsVisible("Quest/Complete")) << waited << " s into the result";
        EXPECT_EQ(game.State()->Journal->ActiveQuestId, "warm");
        game.Wait(0.25);
    }
    game.WaitUntil([&] { return game.IsVisible("Quest/Complete"); }, 2);
}

TEST(JournalPlay, AQuestOpensItsExpeditionsAndLeavesItsEventAndSickness) {
    Game game{WithLine(R"({
      "expeditions": {"values": [{"locality": "mines", "unlockQuestId": "collect-wood"},
                                 {"locality": "forest_steams", "unlockQuestId": "collect-wood"}],
                      "levels": [{"locality": "forest_steams", "level": 2}, {"locality": "forest_steams", "level": 1}],
                      "quests": []},
      "npc": {"entries": [{"type": "cook"}]},
      "progress": {"events": [{"afterQuestId": "collect-wood", "values": "building:old-hut"}],
                   "sicks": [{"id": "cold", "type": "pneumonia", "startsQuestId": "collect-wood"}]}})")};
    // "collect-wood" is the first quest and active from the start, so its expeditions are open
    // without any play. Of the two listed, "mines" has no levels, which leaves one.
    const List<ExpeditionIndex> opened = UserOf(game)->Expeditions;
    ASSERT_EQ(opened.Count(), 1) << "an expedition without levels is skipped";
    // The settings list level 2 before level 1, so levels are looked up by number, not by
    // position.
    EXPECT_NE(First(opened[0]->Levels, Where(&ExpeditionLevelIndex::Level, 1))->State, ExpeditionLevelState::Locked);
    EXPECT_EQ(First(opened[0]->Levels, Where(&ExpeditionLevelIndex::Level, 2))->State, ExpeditionLevelState::Locked);

    // The hut and the patient must exist before the quest ends, so that its event and sickness
    // have something to act on.
    game.Store().Dispatch(BuildingAdded{Share(Building{"old-hut", BuildingType::Kitchen, BuildingState::Idle, 1})});
    game.Store().Dispatch(NpcAdded{Share(Npc{"patient", NpcType::Cook, NpcState::Idle})});
    Gain(game, Wood, 10);
    WaitForQuest(game, "shed");
    EXPECT_EQ(game.State()->FindBuilding("old-hut")->State, BuildingState::Broken);
    EXPECT_EQ(game.State()->FindNpc("patient")->Sick, SickType::Pneumonia);
}

TEST(JournalPlay, AQuestThatOpensCompleteSkipsItsStart) {
    // Moves the sign from "meet" to "shed", the quest that will be skipped.
    Game game{WithLine(R"({"progress": {"signs": [{"id": "way", "unlockQuestId": "shed"}]}})")};
    game.RestartAtQuest("collect-wood",
                        [](World::Builder& world) { world.Signs = world.Signs.With(Share(Sign{"way"})); });
    // The sawmill already stands idle, so "shed" is met the moment it opens and the line goes on
    // to "meet". The sign stays unavailable because the start of "shed", which would unlock it,
    // never ran.
    game.Store().Dispatch(BuildingAdded{Share(Building{"sawmill-9", BuildingType::Sawmill, BuildingState::Idle, 1})});
    Gain(game, Wood, 10);
    WaitForQuest(game, "meet");
    EXPECT_FALSE(First(game.State()->Signs, HasId("way"))->Available);
}

TEST(JournalPlay, ABlizzardBreaksTheTownMidwayAndQuittingDuringItReplaysOnlyIt) {
    Game game{WithLine(R"({"progress": {
        "cutscenes": [{"id": "take-chest", "beforeQuestId": "collect-wood"}, {"id": "blizzard", "afterQuestId": "collect-wood"}],
        "events": [{"afterQuestId": "collect-wood", "values": "building:old-hut"}]}})")};
    const int coins = game.Held(Soft);
    // Resolves the service at each call instead of keeping a reference across the restart below.
    const auto isPlaying = [&] { return game.Resolve<ICutscenesService>().PlayingProperty().Value(); };
    game.Store().Dispatch(BuildingAdded{Share(Building{"old-hut", BuildingType::Kitchen, BuildingState::Idle, 1})});
    Gain(game, Wood, 10);
    // The wood is already there, but the cutscene before the quest has to be played first; the
    // next one to play is the blizzard.
    game.WaitUntil([&] { return Contains(UserOf(game)->PlayedCutscenes, "take-chest"); }, 10);
    game.WaitUntil(isPlaying, 5);
    EXPECT_FALSE(UserOf(game)->HudEnabled);
    // Brackets the moment of the event: the hut is still whole after 5.5 seconds and broken after
    // 6.1, so the damage belongs to the cutscene's timeline and not to its start.
    game.Wait(5.5);
    EXPECT_EQ(game.State()->FindBuilding("old-hut")->State, BuildingState::Idle);
    game.Wait(0.6);
    EXPECT_EQ(game.State()->FindBuilding("old-hut")->State, BuildingState::Broken) << "the fire dies mid-timeline";

    // Quits while the blizzard is unfinished, so it has to play again, whereas "take-chest" was
    // already recorded as played. The reward must still come to 50 coins in total.
    game.Restart();
    game.WaitUntil(isPlaying, 5);
    game.WaitUntil([&] { return !isPlaying(); }, 15);
    WaitForQuest(game, "shed");
    EXPECT_THAT(UserOf(game)->PlayedCutscenes, ElementsAre("take-chest", "blizzard"));
    EXPECT_TRUE(UserOf(game)->HudEnabled);
    EXPECT_EQ(game.State()->FindBuilding("old-hut")->State, BuildingState::Broken);
    EXPECT_EQ(game.Held(Soft), coins + 50);
}

TEST(JournalPlay, AFailedShowDoesNotStopTheLine) {
    GameOptions options =
        WithLine(R"({"progress": {"cutscenes": [{"id": "broken", "beforeQuestId": "collect-wood"}]}})");
    // Gives the cutscene a template that names a timeline which doesn't exist, so the show fails
    // when it is due before the first quest.
    options.Assets["templates/Cutscenes/broken.json"] =
        R"({"CutsceneBehaviour": {"ids": ["broken"], "director": ".", "camera": "."}, "Camera": {},
            "TimelinePlayer": {"timeline": "NoSuchTimeline"}})";
    Game game{options};
    game.ExpectError("NoSuchTimeline");
    Gain(game, Wood, 10);
    // Reaching "shed" proves that the first quest still opened, completed and moved on after the
    // failure.
    WaitForQuest(game, "shed");
}

}  // namespace
}  // namespace Borea
