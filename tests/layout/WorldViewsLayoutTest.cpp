#include <fmt/format.h>

#include "buildings/Town.h"
#include "expeditions/ForestRoad.h"
#include "framework/overlays/IUiService.h"
#include "layout/LayoutCheck.h"
#include "play/bot/ChapterWorlds.h"
#include "support/Languages.h"
#include "support/WorldViewWatch.h"

// The pop-ups, panels, timers and labels that stand over Home's buildings, sinks and signs, laid out in every language
// the game speaks at five sizes of screen, each seen as the character stands at it: no text leaves its box, and no view
// over the world on the screen lies over another, under the HUD, over the character or across the screen's edge.

namespace Borea {
namespace {

using enum CollectableType;

/// A check at every size that also looks at all the views over the world on the screen at each.
LayoutCheck WatchedCheck(Game& game, const std::string& language, const std::string& what) {
    LayoutCheck check{game, language, what, CheckedSizes(language)};
    check.AlsoAtEachSize([](const std::string& where) {
        WorldViewWatch watch;
        watch.Look();
        EXPECT_FALSE(watch.LastSeen().empty()) << where << ": no view over the world was seen";
        EXPECT_TRUE(watch.Overlaps().empty()) << where << "\n" << watch.Summary();
        EXPECT_TRUE(watch.OverTheCharacter().empty()) << where << "\n" << watch.Summary();
        EXPECT_TRUE(watch.Strays().empty()) << where << "\n" << watch.Summary();
    });
    return check;
}

/// Home with the smithy built and its smith at work, the trading post worked by its trader, a dormitory that can
/// grow, the bridge to the station built, and the sawmill's and the train's sinks open. The character has no tools.
class WorldViewsLayout : public Town, public testing::WithParamInterface<const char*> {
protected:
    WorldViewsLayout() : Town(InLanguage(GetParam(), Tuned())) {
        Prepare([](World::Builder& world) {
            BuildTheSmithyTown(world);
            Staff(world, {"trader", NpcType::Trader, "trading-post", BuildingType::TradingPost});
            world.Collectables = {Collectable::Of(Soft, 1125), Collectable::Of(Hard, 5)};
        });
        WaitForTheSmithAtWork();
    }

    /// Walks up to it, waits for the view to show, and checks what is at or below the path.
    void CheckAt(const std::string& name, const std::string& target, const std::string& view, float within) {
        // What a finished build or upgrade shows is answered first.
        game.Wait(0.5);
        CloseEveryScreen(game);
        game.WalkTo(target, {.Within = within});
        LookAt(name, view);
    }

    /// Walks to a point so far in front of it, as the camera looks, and checks what is at or below the path.
    void CheckInFrontOf(const std::string& name, const std::string& target, const std::string& view, float metres) {
        game.Wait(0.5);
        CloseEveryScreen(game);
        game.WalkTo(game.FindInWorld(target)->Position() + Vector3{0, 0, -metres}, {.Within = 0.3f});
        LookAt(name, view);
    }

    void LookAt(const std::string& name, const std::string& view) {
        game.WaitUntil([&] { return game.IsVisible(view); }, 5);
        game.Wait(1);
        check.Check(name, view);
    }

    const std::string language = GetParam();
    LayoutCheck check = WatchedCheck(game, language, "world views");
};

TEST_P(WorldViewsLayout, EveryViewFitsTheScreenAndKeepsItsTextsApart) {
    // The sinks ask for wood and stone, which the character does not carry yet.
    game.Store().Dispatch(SinkUnlocked{"sawmill-sink"});
    // From below the plot, off it.
    CheckInFrontOf("sink", "sawmill-sink", "sawmill-sink", 2.4f);
    StepAway();

    game.Store().Dispatch(TrainRidesUnlock{});
    CheckAt("train", "train-append-sink", "train-append-sink", 2.5f);
    StepAway();

    CheckAt("tool", "Smithy/Entrance", "Smithy/Upgrade", 0.15f);
    StepAway();

    CheckAt("upgrade", "Dormitory/Entrance", "Dormitory/Upgrade", 0.15f);
    StepAway();

    CheckAt("bonfire", "Bonfire/Entrance", "Bonfire/Upgrade", 0.15f);
    StepAway();

    // The road sign's button, which names the road.
    game.RestartWith([](World::Builder& world) {
        world.Signs = world.Signs.Without(HasId("sign-to-varada")).With(Share(Sign{"sign-to-varada", true}));
    });
    CheckAt("sign", "sign-to-varada", "Signs/Go", 1.5f);
    StepAway();

    // The trader's button, and his costs in large numbers.
    Give(game, Wood, 1125);
    CheckAt("trade", "TradingPost/Entrance", "TradeButton", 0.15f);
}

TEST_P(WorldViewsLayout, TheTimersTheFactoriesAndTheAmounts) {
    // A dormitory being built, far enough from its end to be finished at once.
    game.RestartWith([](World::Builder& world) {
        SetBuilding(world, "dormitory-1", BuildingState::Locked);
        world.Activities = {Share(Activity{ActivityType::Build, "dormitory-1", DateTime::Now()})};
    });
    CheckAt("build-timer", "dormitory-1", "BuildTimer", 2.5f);
    StepAway();

    // The dormitory growing to its second level.
    game.RestartWith([](World::Builder& world) {
        SetBuilding(world, "dormitory-1", BuildingState::Active);
        world.Activities = {Share(Activity{ActivityType::Dormitory, "dormitory-1", DateTime::Now()})};
    });
    CheckAt("upgrade-timer", "Dormitory/Entrance", "Dormitory/UpgradeTimer/Panel", 0.15f);
    StepAway();

    // How many the dormitory houses, over its roof.
    CheckAt("houses", "Dormitory/Entrance", "Dormitory/SourceAmount", 0.15f);
    StepAway();

    // The bonfire's third level waits for a smithy not yet built: its button is locked, and says so beside the lock.
    game.RestartWith([](World::Builder& world) {
        SetBuilding(world, "smithy", BuildingState::Locked);
        world.Buildings = world.Buildings.Without(Where(&Building::Type, BuildingType::Bonfire))
                              .With(Standing("bonfire", BuildingType::Bonfire, 2));
    });
    CheckAt("bonfire-locked", "Bonfire/Entrance", "Bonfire/Upgrade", 0.15f);
    EXPECT_TRUE(game.IsVisible("Bonfire/Upgrade/Lock")) << "the upgrade is locked";
    StepAway();

    // The sled's button to the expeditions, once the sled and its dog are ready.
    game.RestartWith(ReadySledAndDog);
    CheckAt("expeditions", "DogSled/Entrance", "DogSled/Expeditions", 0.15f);
    StepAway();

    // The sawmill at work on the wood brought to it, with its panel over the roof.
    game.RestartWith([](World::Builder& world) {
        Staff(world, {"woodcutter", NpcType::Woodcutter, "sawmill", BuildingType::Sawmill});
        SetBuilding(world, "counter", BuildingState::Idle);
    });
    Give(game, Wood, 9);
    game.WalkTo("sawmill-append-sink", {.Within = 1.5f});
    game.WaitUntil([&] { return game.IsVisible("FactoryPanel/Bar"); }, 10);
    game.Wait(1);
    check.Check("factory", "FactoryPanel");
}

/// Settlers with something to say, at the moments of the quest line when a player meets their talk buttons.
class SettlersViewsLayout : public testing::TestWithParam<const char*> {
protected:
    /// Starts the line at the quest, brings the character to the building and waits for the settler to come.
    void MeetAt(const std::string& quest, const std::string& building, const std::string& settler) {
        game.RestartAtQuest(quest, WhatTheFirstChapterLeaves);
        CloseEveryScreen(game);
        auto& ui = game.Resolve<IUiService>();
        // A walk that a screen breaks off goes on once it is closed.
        for (int leg = 0; leg < 5; ++leg) {
            CloseEveryScreen(game);
            game.WalkTo(building, {.Within = 2.5f, .Until = [&] { return !ui.Overlays().empty(); }, .Limit = 120});
            if (ui.Overlays().empty()) break;
        }
        game.WaitUntil([&] { return game.IsVisible(settler + "/Talk"); }, 90);
        game.Wait(1);
        CloseEveryScreen(game);
    }

    const std::string language = GetParam();
    Game game{InLanguage(language, {.QuestLine = true})};
    LayoutCheck check = WatchedCheck(game, language, "settlers' views");
};

TEST_P(SettlersViewsLayout, TheTalkButtonsFitBesideWhatTheBuildingsShow) {
    MeetAt("talk-smith-forge", "smithy", "smith");
    check.Check("talk-smith", "smith/Talk");
    MeetAt("talk-trader", "trading-post", "trader");
    check.Check("talk-trader", "trader/Talk");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettlersViewsLayout, testing::ValuesIn(SpokenLanguages));
INSTANTIATE_TEST_SUITE_P(Languages, WorldViewsLayout, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
