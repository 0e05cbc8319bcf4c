#include <gmock/gmock.h>

#include <cstdlib>

#include "activities/collections/CollectionsOverlay.h"
#include "activities/collections/CollectionsTutorialOverlay.h"
#include "activities/trading/TraderOverlay.h"
#include "base/Format.h"
#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "engine/scene/Scene.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "ui/overlays/RewardOverlay.h"

// The trading post and the mine of the town that we ship, and the side activities' screens in every language.

namespace Borea {
namespace {

using enum CollectableType;
using testing::IsEmpty;

/// Keeps the picture when a shot folder is set, for looking at.
void Shoot(Game& game, const std::string& name) {
    KeepShot(game, name);
}

Shared<Npc> Trader(const Game& game) {
    return game.State()->FindNpc("trader");
}

/// Whether the building's plot shows its foundation, wherever the camera is.
bool ShowsFoundation(const std::string& id) {
    const auto building = FirstOrDefault(Scenes::FindComponents<BuildingBehaviour>(Inactive::Include),
                                         [&](const Ref<BuildingBehaviour>& each) { return each->Id() == id; });
    return building->Owner().Find("Foundation")->ActiveInHierarchy();
}

BuildingState StateOf(const Game& game, const std::string& id) {
    return OrBlank(game.State()->FindBuilding(id)).State;
}

/// Halfway through the first chapter, with the fire warm enough for everyone who waits in the ice.
void MidChapter(World::Builder& world) {
    world.Buildings = world.Buildings.Without(HasId("bonfire"))
                          .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 2}));
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 1})};
    world.Character = character.Build();
}

TEST(TradingPostAtHome, IsBuiltInTheWoodsWorkedByTheThawedTraderAndTrades) {
    Game game;
    game.RestartAtQuest("rescue-trader", MidChapter);
    EXPECT_EQ(StateOf(game, "trading-post"), BuildingState::Locked);
    EXPECT_FALSE(ShowsFoundation("trading-post")) << "the plot is still overgrown";
    EXPECT_EQ(Trader(game)->State, NpcState::Frozen);

    // What the first talk with the smith opens.
    game.Store().Dispatch(SinkUnlocked{"trading-post-sink"});
    game.WaitUntil([] { return ShowsFoundation("trading-post"); }, 3);
    Give(game, Wood, 20);
    Give(game, Stone, 10);
    game.WalkTo("trading-post-sink", {.Until = [&] { return game.Held(Stone) == 0; }});
    game.WaitUntil([&] { return StateOf(game, "trading-post") == BuildingState::Idle; }, 40);

    // The builders leave a coil of rope, and the trader stands beside it.
    ASSERT_EQ(game.State()->FindSource("trading-post-rope")->Value->Amount, 1);
    game.WalkTo("trading-post-rope", {.Within = 0.5f, .Until = [&] { return Trader(game)->State == NpcState::Roped; }});
    game.WaitUntil([&] { return Trader(game)->State == NpcState::Roped; }, 5);
    // The new post names the settler it waits for.
    game.WaitUntil([&] { return Trader(game)->Building != nullptr; }, 3);
    game.WalkTo(Vector3{-8, 0, -5});
    game.WalkTo("TradingPost/Entrance");
    game.WaitUntil([&] { return game.IsVisible("TradingPost/NoWorkerHint"); }, 3);
    EXPECT_EQ(game.TextOf("TradingPost/NoWorkerHint/Name"), "Trader");
    EXPECT_FALSE(game.IsVisible("TradeButton/Button"));
    Shoot(game, "trading-post-needs-trader.png");

    const auto isDelivered = [&] { return Trader(game)->State >= NpcState::Delivered; };
    game.WalkTo(Vector3{-3.2f, 0, -0.5f}, {.Until = isDelivered});
    game.WaitUntil(isDelivered, 20);
    // He waits by the fire while the character could talk to him, and goes to his post once it has left him.
    game.WalkTo(Vector3{-8, 0, -5});
    game.WaitUntil([&] { return Trader(game)->CurrentLocationId == "trading-post"; }, 90);
    EXPECT_EQ(Trader(game)->Building->Id, "trading-post");
    EXPECT_EQ(StateOf(game, "trading-post"), BuildingState::Active) << "worked";

    game.WalkTo("TradingPost/Entrance");
    game.WaitUntil([&] { return game.CanTap("TradeButton/Button"); }, 3);
    Shoot(game, "trading-post-at-work.png");
    Give(game, Wood, 10 - game.Held(Wood));
    Give(game, Soft, 20 - game.Held(Soft));
    game.Tap("TradeButton/Button");
    game.WaitUntil([&] { return game.IsVisible("TraderOverlay"); }, 5);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("TraderOverlay/trade-rope/Locked")) << "the first rows open with the trader's rescue";
    EXPECT_TRUE(game.IsVisible("TraderOverlay/trade-saw/Locked")) << "the saw comes with the corn";

    const int ropes = game.Held(Rope);
    game.Tap("TraderOverlay/trade-rope/Trade/Go");
    game.Wait(0.6);
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_EQ(game.Held(Soft), 0);
    EXPECT_TRUE(game.IsVisible("TraderOverlay/trade-rope/Progress/Timer"));
    Shoot(game, "trading-post-running.png");

    game.Clock().Advance(TimeSpan::FromSeconds(121));
    game.WaitUntil([&] { return game.CanTap("TraderOverlay/trade-rope/Progress/Claim"); }, 3);
    game.Tap("TraderOverlay/trade-rope/Progress/Claim");
    game.WaitUntil([&] { return game.IsVisible("RewardOverlay"); }, 5);
    EXPECT_EQ(game.Held(Rope), ropes + 3);
    EXPECT_THAT(game.State()->Trader->ActiveItems, IsEmpty());
}

// A trader rescued before his post stands waits by the fire, and goes to work once it is built.
TEST(TradingPostAtHome, ATraderRescuedEarlyTakesUpThePostWhenItIsBuilt) {
    Game game;
    game.RestartAtQuest("rescue-villager", [](World::Builder& world) {
        MidChapter(world);
        world.Npc = List<Npc>(Map(world.Npc, [](const Shared<Npc>& npc) {
            return npc->Id == "trader" ? With(npc, &Npc::State, NpcState::Idle) : npc;
        }));
    });
    game.Wait(3);
    EXPECT_EQ(Trader(game)->CurrentLocationId, "bonfire");

    game.Store().Dispatch(SinkUnlocked{"trading-post-sink"});
    Give(game, Wood, 20);
    Give(game, Stone, 10);
    game.WalkTo("trading-post-sink", {.Until = [&] { return game.Held(Stone) == 0; }});
    game.WaitUntil([&] { return StateOf(game, "trading-post") != BuildingState::Locked; }, 40);
    game.WaitUntil([&] { return Trader(game)->CurrentLocationId == "trading-post"; }, 90);
    EXPECT_EQ(StateOf(game, "trading-post"), BuildingState::Active);
}

TEST(MineAtHome, ShowsItsExpeditionButtonOnceBuiltAndOpensTheMines) {
    Game game{Tuned(R"({"expeditions": {"values": [{"locality": "mines", "unlockQuestId": ""}]}})")};
    game.WalkTo("Mine/Entrance");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Mine/ExpeditionButton")) << "still a plot in the woods";

    // What the end of the first chapter opens: the trees on the plot give way.
    game.Store().Dispatch(SinkUnlocked{"mine-sink"});
    game.WaitUntil([] { return ShowsFoundation("mine"); }, 3);
    Give(game, Wood, 30);
    Give(game, Stone, 20);
    game.WalkTo("mine-sink", {.Until = [&] { return game.Held(Stone) == 0; }});
    game.WaitUntil([&] { return !game.State()->Activities.empty(); }, 5);
    game.Clock().Advance(TimeSpan::FromSeconds(60));
    game.WaitUntil([&] { return StateOf(game, "mine") == BuildingState::Idle; }, 10);
    game.WalkTo(Vector3{-9, 0, -9});
    game.WalkTo("Mine/Entrance");
    game.WaitUntil([&] { return game.CanTap("Mine/ExpeditionButton/Canvas/Enter"); }, 3);
    game.Wait(0.3);
    Shoot(game, "mine.png");
    game.Tap("Mine/ExpeditionButton/Canvas/Enter");
    game.WaitUntil([&] { return !Scenes::FindComponents<ExpeditionOverlay>().empty(); }, 5);
}

/// The side activities' screens and world buttons in each language the game speaks.
class SideActivityTexts : public testing::TestWithParam<const char*> {};

TEST_P(SideActivityTexts, FitTheirBoxesAndHaveEveryGlyph) {
    // A line that stands at the position where the trader's first rows open.
    std::string quests;
    for (int quest = 0; quest <= 19; ++quest) {
        quests +=
            Format(R"({0}{"id": "quest-{1}", "actionType": "trigger", "locality": "home", "targetValueType": "none",
                           "targetValue": "never"})",
                   quest ? "," : "", quest);
    }
    GameOptions options = Tuned(R"({"progress": {"quests": [)" + quests + "]}}");
    options.Facts.SystemLanguage = GetParam();
    Game game{options};
    game.RestartAtQuest("quest-19");
    const std::string language = GetParam();
    Give(game, Wood, 30);
    Give(game, Soft, 40);
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    auto trading =
        game.Resolve<IUiService>().OpenOverlayAsync<TraderOverlay>({store, BuildingType::TradingPost}, OpenType::Stack);
    game.WaitUntil([&] { return trading.IsCompleted(); });
    game.Wait(0.5);
    game.Tap("TraderOverlay/trade-rope/Trade/Go");
    game.Wait(0.6);
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    Shoot(game, "trader-" + language + ".png");
    // A first session closes the screen without an advert.
    game.Tap("TraderOverlay/Close");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("CloseAdvert"));

    Give(game, Fossil, 3);
    auto opening = game.Resolve<IUiService>().OpenOverlayAsync<CollectionsOverlay>(store, OpenType::Single);
    game.WaitUntil([&] { return opening.IsCompleted(); });
    game.Wait(0.5);
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    Shoot(game, "collections-" + language + ".png");

    auto tutorial = game.Resolve<IUiService>().OpenOverlayAsync<CollectionsTutorialOverlay>({}, OpenType::Single);
    game.WaitUntil([&] { return tutorial.IsCompleted(); });
    game.Wait(2.5);
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    Shoot(game, "collections-tutorial-" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, SideActivityTexts,
                         testing::Values("en", "ru", "fr", "de", "pt", "es", "it", "ja", "uk", "pl"));

}  // namespace
}  // namespace Borea
