/*
 * Plays the road to an expedition and back in a running game: from the sled to the map, the
 * levels' screen, the temporary world and home again. Tests set the goods held first, as that
 * restarts the game, then open screens, tap their buttons by path and let game time pass until the
 * effect shows. Outcomes are read from three places: the interface, the world's state and the
 * user's record of levels, which keeps each level's state and number of tries. The last tests
 * cover the summary of needs and the map's band of view without the shared fixture.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/Sequences.h"
#include "buildings/dogsled/DogSledBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "expeditions/ForestRoad.h"
#include "expeditions/developer/ExpeditionsDeveloperTabView.h"
#include "expeditions/levels/ExpeditionLevelView.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsMapItemView.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "expeditions/tools/MissingToolsOverlay.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "support/OfferDecliner.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldCollectablesService.h"

namespace Borea {
namespace {

using enum CollectableType;
using ExpeditionLevelState::Locked;
using ExpeditionLevelState::Unlocked;
using ExpeditionLevelState::Viewed;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr LocalityType Forest = LocalityType::ForestSteams;

/// A town with its sled built and its dog rescued, and the steaming forest open at its first level.
class ExpeditionRoad : public testing::Test {
protected:
    ExpeditionRoad() {
        game.RestartWith(ReadySledAndDog);
        OpenForestAtItsFirstLevel(game);
    }

    // Reads the user's latest record on every call, so a test sees changes made since the last
    // one. The result is null when the locality or the level has no record; tests that dereference
    // it rely on the fixture having opened the forest.
    Shared<ExpeditionLevelIndex> LevelIndex(int level) const {
        const auto record = FirstOrDefault(game.Resolve<IUserService>().Latest()->Properties<Properties>()->Expeditions,
                                           Where(&ExpeditionIndex::Locality, Forest));
        return record ? FirstOrDefault(record->Levels, Where(&ExpeditionLevelIndex::Level, level)) : nullptr;
    }

    /// Starts the first level from its screen and gathers the wood that meets its objective.
    void PlayTheFirstLevelToItsObjective() {
        // The caller must already hold the level's cost of 4 wood and 2 stone, or Play would lead
        // to an offer for the shortfall instead of the expedition. The 7 wood dispatched at the
        // end stands in for felling trees and exceeds the objective of 3.
        OpenLevels();
        game.Tap("ExpeditionOverlay/Level1/Play");
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 20);
        game.Wait(1);
        game.Store().Dispatch(InventoryUpdated{
            InventoryType::Character, UpdateType::Add, ResourceSourceType::Hurdle, {Collectable::Of(Wood, 7)}});
    }

    /// The first level played to its objective with the town's goods in hand, and its result screen closed, so
    /// that the expedition goes on.
    void StayAfterTheFirstLevelsObjective() {
        SetHeld({Collectable::Of(Wood, 10), Collectable::Of(Stone, 5)});
        PlayTheFirstLevelToItsObjective();
        game.WaitUntil([&] { return game.IsVisible("ExpeditionCompleteOverlay"); }, 10);
        game.Resolve<IUiService>().CloseAsync().Forget();
        game.Wait(0.5);
    }

    // Opens the levels' screen directly, without the walk to the sled and the map. The store is
    // looked up on each call because a restart may have replaced it, and the half second lets the
    // opening, which is not awaited, finish.
    void OpenLevels() {
        game.Resolve<IUiService>()
            .OpenOverlayAsync<ExpeditionOverlay>({Forest, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
            .Forget();
        game.Wait(0.5);
    }

    // Replaces everything the character carries instead of adding to it; goods kept on the world
    // itself are not touched. It restarts the game, so it has to come before any screen is opened.
    void SetHeld(List<Collectable> collectables) {
        game.RestartWith([&](World::Builder& world) {
            Character::Builder character{*world.Character};
            character.Collectables = collectables;
            world.Character = character.Build();
        });
    }

    // Level 1 has a cost and no tool, level 2 asks for a tool and has no cost, so the tests can
    // reach the two kinds of obstacle separately. Only stone has an advert, which decides what is
    // offered when goods are short.
    Game game{Tuned(R"({
        "collectables": {"ads": [{"indexRange": "0-99", "collectable": "stone:2", "collectableHard": "stone:5"}],
                         "exchanges": [{"type": "wood", "hardRate": 0.5}, {"type": "stone", "hardRate": 0.5}]},
        "expeditions": {
          "values": [{"locality": "forest_steams", "fromMap": true}],
          "levels": [
            {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 1, "cost": "wood:4,stone:2", "collectObjectives": "wood:3",
             "rewardedOffers": "stone:3"},
            {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 2, "required": "pickaxe:5", "collectObjectives": "wood:3"},
            {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 3, "collectObjectives": "wood:3"}]}})")};
};

TEST_F(ExpeditionRoad, TheSledOpensTheMapAndTheFirstLevelIsViewedOnceShown) {
    game.WalkTo("DogSled/Entrance");
    game.WaitUntil([&] { return game.CanTap("DogSled/Expeditions/Button"); }, 5);
    game.Tap("DogSled/Expeditions/Button");
    game.WaitUntil([&] { return game.CanTap("ExpeditionsOverlay/ForestSteams/Select"); }, 5);
    EXPECT_EQ(game.TextOf("ForestSteams/Progress/Label"), "0/3");
    KeepShot(game, "expedition-map.png");
    // Seeing the locality on the map does not count as viewing its level; the state changes only
    // once the levels' screen has been shown.
    EXPECT_EQ(LevelIndex(1)->State, Unlocked);

    bool chimed = false;
    // The listener has to be in place before the tap, as the chime sounds while the screen opens.
    // Collecting with an or keeps the answer true when other tracks follow, and the flag is
    // declared first so that it outlives the subscription writing to it.
    const Subscription listening = game.Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe(
        [&](AudioTrackType track) { chimed |= track == AudioTrackType::TraderPopupShow; });
    game.Tap("ExpeditionsOverlay/ForestSteams/Select");
    game.Wait(0.5);
    EXPECT_TRUE(chimed) << "the levels' screen opens with its chime";
    EXPECT_EQ(game.TextOf("ExpeditionOverlay/ProgressBar/Label"), "0/3");
    // The mark for a new level is still on screen although the record, checked below, already says
    // Viewed: the visit that marks the level is also the one that draws attention to it.
    EXPECT_TRUE(game.IsVisible("ExpeditionOverlay/Level1/Attention"));
    EXPECT_TRUE(game.IsVisible("ExpeditionOverlay/Locked2"));
    EXPECT_TRUE(game.IsVisible("ExpeditionOverlay/Locked3"));
    EXPECT_EQ(LevelIndex(1)->State, Viewed);
    EXPECT_EQ(LevelIndex(2)->State, Locked);
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    KeepShot(game, "expedition-levels.png");

    // A locality without levels reads none of none, with an empty bar.
    game.Resolve<IUiService>().CloseAsync().Forget();
    game.Wait(0.5);
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ExpeditionOverlay>(
            {LocalityType::MountainPass, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
        .Forget();
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("ExpeditionOverlay/ProgressBar/Label"), "0/0");
}

TEST_F(ExpeditionRoad, TheInformationButtonListsWhatTheLevelsWorldHolds) {
    OpenLevels();
    const List<CollectableType> found = game.Resolve<IWorldCollectablesService>().FindCollectableTypes(
        *game.State(), game.Resolve<IParamsService>().Current<ParamsWrapper>()->Expeditions->Levels[0]->Version());
    // With nothing found, the comparison of cell count and type count further down could pass as 0
    // against 0 and prove nothing.
    ASSERT_FALSE(found.empty());

    game.Tap("ExpeditionOverlay/Level1/Info");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("ExpeditionResourcesOverlay"));
    // The space is a no-break one, so a label with an ordinary space would not match.
    EXPECT_EQ(game.TextOf("ExpeditionResourcesOverlay/Title/Label"), "Level\u00A01");
    const auto cells = InterfaceDriver::FindAll("ExpeditionResourcesOverlay/Found/Content");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(std::ssize(cells[0]->Children()), found.Count());
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    KeepShot(game, "expedition-resources.png");

    game.Tap("ExpeditionResourcesOverlay/Close");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("ExpeditionResourcesOverlay"));
    EXPECT_TRUE(game.IsVisible("ExpeditionOverlay"));
}

TEST_F(ExpeditionRoad, AShortNeedShowsWhereItIsFoundAndBringsTheScreensBack) {
    OpenLevels();
    ASSERT_TRUE(game.IsVisible("ExpeditionOverlay/Requires/RequireItem/Search"));
    game.Tap("ExpeditionOverlay/Requires/RequireItem");
    game.Step(3);
    // The screen must first be seen to go. Without this check the wait below could be met at once
    // by a screen that had never closed.
    EXPECT_FALSE(game.IsVisible("ExpeditionOverlay"));
    game.WaitUntil([&] { return game.IsVisible("ExpeditionOverlay"); }, 10);
    EXPECT_EQ(game.State()->Type, WorldType::Default);
}

TEST_F(ExpeditionRoad, CostAndRequiredGoodsAreEachHeldOnTheirOwn) {
    // Cost and requirement name the same goods on purpose. Holding 12 wood is enough, since 12
    // covers 10 and 12 covers 5, although the sum would be 15. Holding 4 leaves 10 - 4 = 6 short
    // for the cost and 5 - 4 = 1 for the requirement, listed in that order.
    const ExpeditionLevel level{.Required = {Share(ExpeditionItem{.Collectable = Collectable::Of(Wood, 5)})},
                                .Cost = {Share(ExpeditionItem{.Collectable = Collectable::Of(Wood, 10)})}};
    // The world is built aside and handed straight to the check, so the running game keeps its own
    // goods.
    World::Builder world{*game.State()};
    Character::Builder character{*world.Character};
    character.Collectables = {Collectable::Of(Wood, 12)};
    world.Character = character.Build();
    EXPECT_THAT(ExpeditionLevelView::MissingCollectables(level, *world.Build()), IsEmpty());

    character.Collectables = {Collectable::Of(Wood, 4)};
    world.Character = character.Build();
    const auto missing = ExpeditionLevelView::MissingCollectables(level, *world.Build());
    EXPECT_THAT(Map(missing, [](const auto& c) { return c->Amount; }), ElementsAre(6, 1));
}

TEST_F(ExpeditionRoad, TooLowAToolShowsWhereItIsMadeAndPaysNothing) {
    // Level 2 starts locked, so it is unlocked here for its Play button to be there. The plentiful
    // goods given next leave the tool as the only thing in the way.
    game.Resolve<IExpeditionsService>().LevelUnlockAsync(Forest, 2).Forget();
    SetHeld({Collectable::Of(Wood, 20), Collectable::Of(Stone, 20)});
    OpenLevels();
    const int wood = game.Held(Wood);
    game.Tap("ExpeditionOverlay/Level2/Play");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("MissingToolsOverlay"));
    EXPECT_EQ(game.TextOf("MissingToolsOverlay/Title/Label"), "Better tools needed");
    EXPECT_EQ(game.TextOf("MissingTool/Required"), "Needs level\u00A05");
    KeepShot(game, "missing-tools.png");

    game.Tap("MissingTool/Show");
    game.Step(3);
    EXPECT_FALSE(game.IsVisible("MissingToolsOverlay"));
    // Long enough for the trip to the place where the tool is made and back, after which both
    // screens must have returned by themselves.
    game.Wait(6);
    EXPECT_TRUE(game.IsVisible("MissingToolsOverlay"));
    EXPECT_TRUE(game.IsVisible("ExpeditionOverlay"));
    EXPECT_EQ(game.Held(Wood), wood);
    EXPECT_EQ(game.State()->Type, WorldType::Default);
}

TEST_F(ExpeditionRoad, BuyingTheShortfallStartsTheLevelAndKillingItLeavesTheCostPaid) {
    SetHeld({Collectable::Of(Wood, 1)});
    // Hard currency lies with the world's goods, not the character's, so it is set in a restart of
    // its own and the 1 wood from before stays in hand.
    game.RestartWith([](World::Builder& world) { world.Collectables = {Collectable::Of(Hard, 10)}; });
    OpenLevels();
    game.Tap("ExpeditionOverlay/Level1/Play");
    game.Wait(0.5);
    // Two kinds are short here, 3 wood and 2 stone, so the purchase is offered. With only stone
    // short, the advert would come up instead.
    ASSERT_TRUE(game.IsVisible("NotEnoughCollectablesOverlay"));
    game.Tap("NotEnoughCollectablesOverlay/Buy");
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 20);

    EXPECT_EQ(LevelIndex(1)->TryNumber, 1);
    EXPECT_EQ(game.State()->Expedition->Level, 1);

    // Ends the game in the middle of the expedition and starts it again from what was stored. That
    // is the town with the cost already taken: the expedition is gone, and neither the goods nor
    // the currency spent on them come back.
    game.Kill();
    game.Start();
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Default); }, 20);
    EXPECT_EQ(game.State()->Type, WorldType::Default);
    EXPECT_EQ(game.State()->Locality, LocalityType::Home);
    // Wood 3 and stone 2 were bought for 3 hard currency and paid over with the one held.
    EXPECT_EQ(game.Held(Hard), 7);
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_EQ(game.Held(Stone), 0);
}

TEST_F(ExpeditionRoad, TheLevelsAdvertStandsGiveItsRewardedOffersInOrderAndAgain) {
    // Exactly the cost, so the character enters the level with no stone and the totals expected
    // from the stand can be read as plain multiples of its gift.
    SetHeld({Collectable::Of(Wood, 4), Collectable::Of(Stone, 2)});
    OpenLevels();
    game.Tap("ExpeditionOverlay/Level1/Play");
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 20);
    game.Wait(1);
    ASSERT_TRUE(game.FindInWorld("Stands/West"));
    // Stands are filled from the level's rewarded offers, beginning with the west one. The single
    // entry of 3 stone leaves nothing for the east.
    EXPECT_FALSE(game.FindInWorld("Stands/East")) << "the level has one rewarded offer";

    // The panel shows itself only to someone near, so the walk ends just in front of the stand,
    // within 0.3 of a point 1.2 away from its centre.
    game.WalkTo(game.FindInWorld("Stands/West")->Position() + Vector3{0, 0, -1.2f}, {.Within = 0.3f});
    game.WaitUntil([&] { return game.IsVisible("West/Panel/Layout/Claim"); }, 2);
    EXPECT_EQ(game.TextOf("West/Panel/Layout/Gift/Amount"), "+3");
    game.Wait(0.5);
    KeepShot(game, "advert-stand.png");
    // The second claim shows that a list of one offer starts over: 0 + 3 = 3, then 3 + 3 = 6. The
    // long wait leaves room for the advert to play.
    for (const int stone : {3, 6}) {
        game.Tap("West/Panel/Layout/Claim");
        game.WaitUntil([&] { return game.Held(Stone) == stone; }, 40);
        game.Wait(1);
    }
}

TEST_F(ExpeditionRoad, OneTypeShortThatAnAdvertGivesIsOfferedAndStartsNothing) {
    // Wood covers its 4, so stone is the one kind short, by 2, which is just what its advert
    // gives.
    SetHeld({Collectable::Of(Wood, 10)});
    OpenLevels();
    game.Tap("ExpeditionOverlay/Level1/Play");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("FreeCollectableOverlay"));
    game.Tap("FreeCollectableOverlay/Watch");
    game.Wait(7);
    EXPECT_EQ(game.Held(Stone), 2);
    EXPECT_EQ(game.Held(Wood), 10);
    EXPECT_EQ(game.State()->Type, WorldType::Default);
    // Even with the shortfall covered, the level does not start on its own: the player has to
    // press Play again, and no try is counted until then.
    EXPECT_EQ(LevelIndex(1)->TryNumber, 0);
}

TEST_F(ExpeditionRoad, MeetingTheObjectivesCompletesTheLevelAndBringsTheLootHome) {
    SetHeld({Collectable::Of(Wood, 10), Collectable::Of(Stone, 5)});
    PlayTheFirstLevelToItsObjective();

    // The wood meets the objective: the result screen comes a second later, and Leave takes the loot home.
    const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
    game.WaitUntil([&] { return game.CanTap(leave); }, 10);
    game.Tap(leave);
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Default) && game.IsVisible("ExpeditionOverlay"); }, 20);

    EXPECT_EQ(LevelIndex(1)->State, ExpeditionLevelState::Completed);
    // Completing level 1 unlocks level 2, and the levels' screen that returns on its own shows it
    // at once, so the record has already moved on to Viewed.
    EXPECT_EQ(LevelIndex(2)->State, Viewed);
    EXPECT_TRUE(game.IsVisible("ExpeditionsOverlay"));
    EXPECT_EQ(game.TextOf("ExpeditionOverlay/ProgressBar/Label"), "1/3");
    // 10 held, less the cost of 4, plus the 7 gathered makes 13. The objective's 3 wood is only a
    // goal to reach and is not taken away.
    EXPECT_EQ(game.Held(Wood), 10 - 4 + 7);
}

TEST_F(ExpeditionRoad, StayingKeepsTheExpeditionAndTheHudsLeaveButtonEndsItLater) {
    SetHeld({Collectable::Of(Wood, 10), Collectable::Of(Stone, 5)});
    // Closing the result screen may play an advert, and the offer to be rid of them follows.
    const OfferDecliner decliner{game.Resolve<IUiService>()};
    PlayTheFirstLevelToItsObjective();

    const char* stay = "ExpeditionCompleteOverlay/Panel/Buttons/Stay/Button";
    game.WaitUntil([&] { return game.CanTap(stay); }, 10);
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Leave/Button/Label"), "Go home");
    game.Tap(stay);
    game.WaitUntil([&] { return !game.IsVisible("ExpeditionCompleteOverlay"); }, 5);
    EXPECT_TRUE(game.IsPlaying(WorldType::Temporary));
    // Meeting the objective is not enough to complete the level; the record changes when the
    // player leaves.
    EXPECT_NE(LevelIndex(1)->State, ExpeditionLevelState::Completed);

    // Once stayed, the HUD offers the way home, and the screen it opens says so.
    game.WaitUntil([&] { return game.CanTap("ExpeditionHud/Ways/Leave"); }, 5);
    KeepShot(game, "expedition-road-keeps.png");
    game.Tap("ExpeditionHud/Ways/Leave");
    const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
    game.WaitUntil([&] { return game.CanTap(leave); }, 10);
    EXPECT_EQ(game.TextOf(leave), "Leave");
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    game.Tap(leave);
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Default) && game.IsVisible("ExpeditionOverlay"); }, 20);
    EXPECT_EQ(LevelIndex(1)->State, ExpeditionLevelState::Completed);
}

// The developer menu's way to Varada does not leave an expedition: that is the map's, which brings the results home.
TEST_F(ExpeditionRoad, TheDeveloperMenuSendsNobodyToAnotherCityFromAnExpedition) {
    StayAfterTheFirstLevelsObjective();

    const LocalityType expedition = game.State()->Locality;
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<DeveloperSettingsOverlay>(store);
    // The result may be read only once the opening has completed, and the tab is looked up in that
    // result.
    game.WaitUntil([&] { return opening.IsCompleted(); });
    const auto tab = opening.Result()->FindTabView<ExpeditionsDeveloperTabView>();
    ASSERT_TRUE(tab);
    // Calls the button's handler directly, so the refusal must come from the handler itself and
    // not from a button that happens to be hidden. The three seconds after it give a journey time
    // to show if one had begun.
    tab->OnGoToVarada();
    game.Wait(3);
    EXPECT_TRUE(game.IsPlaying(WorldType::Temporary));
    EXPECT_EQ(game.State()->Locality, expedition);
    std::vector<std::string> labels;
    // Inactive objects are included because the tab need not be the one on display, and its label
    // would otherwise be missed.
    for (const Ref<Text>& text : tab->Owner().GetComponentsInChildren<Text>(Inactive::Include))
        labels.push_back(text->Value());
    EXPECT_THAT(labels, testing::Contains("Leave the expedition first"));
}

// Whatever asks the town for another city during an expedition, the expedition's world is not stored as the game.
TEST_F(ExpeditionRoad, TheTownTravelsToNoCityDuringAnExpedition) {
    StayAfterTheFirstLevelsObjective();

    const LocalityType expedition = game.State()->Locality;
    Scenes::FindComponents<CoreBehaviour>().at(0)->OnChangeCity(LocalityType::Varada).Forget();
    game.Wait(3);
    EXPECT_TRUE(game.IsPlaying(WorldType::Temporary));
    EXPECT_EQ(game.State()->Locality, expedition);
    // The warning shows that the journey was refused, where an unchanged locality alone might only
    // mean that it was slow.
    EXPECT_THAT(game.Warnings(), testing::Contains(testing::HasSubstr("during an expedition")));
}

TEST_F(ExpeditionRoad, TheSledWorksOnceEveryDogStandsInItsPlace) {
    // Looked up afresh on each call, since the restart below rebuilds the scene and a reference
    // kept from before would point to the old sled.
    const auto sled = [] { return Scenes::FindComponents<DogSledBehaviour>().at(0); };
    EXPECT_TRUE(sled()->IsEnabled());
    EXPECT_FALSE(sled()->IsWorking());

    game.RestartWith([](World::Builder& world) {
        // The link between dog and sled is stored on both sides and both must agree: the building
        // lists the dog's id, and the dog names the building as its location. Each record is taken
        // out before its changed copy goes in, so no id appears twice.
        Building::Builder building{*world.Build()->FindBuilding("dogsled")};
        building.NpcIndices = {Share(NpcIndex{.Weight = 1, .NpcId = "dog-1"})};
        world.Buildings = world.Buildings.Without(Where(&Building::Id, std::string("dogsled"))).With(building.Build());
        Npc::Builder dog{*world.Build()->FindNpc("dog-1")};
        dog.CurrentLocationId = "dogsled";
        world.Npc = world.Npc.Without(Where(&Npc::Id, std::string("dog-1"))).With(dog.Build());
    });
    game.Wait(1);
    EXPECT_TRUE(sled()->IsWorking());
}

/// What the open levels ask for: each kind of goods once at its first amount, all tools as one, three at most, and
/// energy in a cell of its own that still takes its place among the three.
TEST(ExpeditionNeeds, TheOpenLevelsShowTheirFirstThreeKindsOfNeed) {
    Game game{Tuned(R"({"expeditions": {
      "values": [{"locality": "forest_steams"}],
      "levels": [
        {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 1, "cost": "energy:5,wood:4",
         "required": "pickaxe:1", "collectObjectives": "wood:3"},
        {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 2, "required": "wood:9,shovel:1,stone:3",
         "collectObjectives": "wood:3"},
        {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 3, "cost": "coal:1",
         "collectObjectives": "wood:3"}]}})")};
    game.RestartWith(ReadySledAndDog);
    OpenForestAtItsFirstLevel(game);
    game.Resolve<IExpeditionsService>().LevelUnlockAsync(Forest, 2).Forget();
    // Given after the restart, which could otherwise replace it. The game may already hold some
    // wood, so the cell is compared with the amount actually held and not with 6.
    Give(game, Wood, 6);
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ExpeditionOverlay>({Forest, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
        .Forget();
    game.Wait(0.5);

    EXPECT_TRUE(game.IsVisible("ExpeditionOverlay/Energy"));
    // Taken in level order, the needs are energy, wood and the pickaxe from level 1; level 2
    // repeats wood, and its shovel falls under the same tool cell. That makes three kinds, and
    // with energy drawn elsewhere two cells are left in this row.
    const auto needs = InterfaceDriver::FindAll("ExpeditionOverlay/Requires");
    ASSERT_EQ(needs.size(), 1u);
    // The pickaxe first, as tools come before goods; then the wood held. The stone is a fourth kind, and level 3 is
    // locked.
    const std::vector<Ref<SceneObject>> cells = needs[0]->Children();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_THAT(game.Texts("ExpeditionOverlay/Requires"),
                ElementsAre(testing::AnyOf(testing::StartsWith("Lvl"), "None"), std::to_string(game.Held(Wood))));
}

// Position and offset are added and the sum must lie from 0 up to, but not including, 1300. So
// 1500 - 400 = 1100 is in view, while 300 - 400 = -100 is not.
TEST(ExpeditionsMapItems, TheBandOfViewIncludesItsLowerEdgeOnly) {
    EXPECT_TRUE(ExpeditionsMapItemView::IsInView(0, 0));
    EXPECT_TRUE(ExpeditionsMapItemView::IsInView(1299, 0));
    EXPECT_FALSE(ExpeditionsMapItemView::IsInView(1300, 0));
    EXPECT_TRUE(ExpeditionsMapItemView::IsInView(1500, -400));
    EXPECT_FALSE(ExpeditionsMapItemView::IsInView(300, -400));
}

}  // namespace
}  // namespace Borea
