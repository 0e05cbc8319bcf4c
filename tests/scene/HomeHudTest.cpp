/*
 * Drives the home HUD through a running Game and checks what the player sees against what the
 * world holds. Most tests share a fixture whose tuning patch fixes prices, bar sizes and timeouts,
 * so the expected numbers follow from it. They change the store, the user's properties or a cache,
 * or tap by object path, then let some time pass before reading texts and visibility. The last two
 * tests use a yard with a sink and a separately tuned quest line.
 */
#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "character/Yard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "expeditions/levels/ExpeditionView.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "presentation/render/IRenderService.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "ui/collectables/CollectablesView.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The bar's cells, from the top.
std::vector<std::string> Bar() {
    // Gives the order of the cells, not what the fold shows: the first test gets four names
    // although the patch expands the bar to three.
    return Map(Game::FindFirst("Carried/Cells")->Children(), [](const auto& cell) { return cell->Name(); });
}

class HomeHud : public testing::Test {
protected:
    // Looked up on each call, since restarts and town changes happen within a test and a kept
    // reference could belong to the earlier scene.
    static CoreDefaultUiBehaviour& Hud() { return *Scenes::FindComponents<CoreDefaultUiBehaviour>().at(0); }

    // Starts from the latest properties, so flags the change does not touch keep their values. The
    // update is not awaited; the single step gives the HUD a frame to follow it.
    void ChangeUser(const std::function<void(Properties::Builder&)>& change) {
        auto& user = game.Resolve<IUserService>();
        Properties::Builder properties{*user.Latest()->Properties<Properties>()};
        change(properties);
        user.UpdateAsync(properties.Build()).Forget();
        game.Step();
    }

    // Replaces the tools and the whole list of collectables, so goods from an earlier part of a
    // test are gone: afterwards the world holds 50 soft and the given hard.
    void Prepare(int pickaxeLevel, int hard) {
        game.RestartWith([&](World::Builder& world) {
            Character::Builder character{*world.Character};
            character.Tools = {Share(Tool{ToolType::Pickaxe, pickaxeLevel})};
            world.Character = character.Build();
            world.Collectables = {Collectable::Of(Soft, 50), Collectable::Of(Hard, hard)};
        });
    }

    // Calls the handler directly and does not await it, because it may stay open on the shortfall
    // overlay that the test has yet to tap. The short wait lets that overlay appear.
    void ClickUpgrade() {
        Hud().UpgradeClicked({UpgradeType::Pickaxe, "smithy"}).Forget();
        game.Wait(0.3);
    }

    bool IsUpgrading() const { return Any(game.State()->Activities, Where(&Activity::Type, ActivityType::Pickaxe)); }

    // The tests count on these numbers: wood costs 1.5 hard apiece, level 2 takes 5 wood and 20
    // soft, and level 3 takes 2 wood and a key for which the patch sets no exchange.
    Game game{Tuned(R"({
        "params": {"default": {"CollectablesCollapsedCount": 2, "CollectablesExpandedCount": 3, "QuestPointerTimeout": 2}},
        "expeditions": {"values": []},
        "collections": {"values": [{"id": "bones", "requiredCollectables": "dinosaurhead:1"}]},
        "collectables": {"exchanges": [{"type": "wood", "hardRate": 1.5}]},
        "tools": {"pickaxe": [
            {"level": 1}, {"level": 2, "levelUpSeconds": 600, "levelUpCollectables": "wood:5,soft:20"},
            {"level": 3, "levelUpSeconds": 600, "levelUpCollectables": "wood:2,gatewoodkey:1"}]}})")};
};

TEST_F(HomeHud, TheBarPutsWhatChangedLastOnTopAndKeepsThatOrderOverARestart) {
    for (const CollectableType type : {Wood, Stone, DinosaurHead, Iron, Coal}) Give(game, type, 2);
    EXPECT_THAT(Bar(), ElementsAre("Coal", "Iron", "Stone", "Wood"));
    // Iron falls to 2 - 2 = 0 and loses its cell, while Stone, changed last, moves above Coal.
    Give(game, Iron, -2);
    Give(game, Stone, 1);
    game.Step();
    EXPECT_THAT(Bar(), ElementsAre("Stone", "Coal", "Wood"));
    Give(game, Coal, 1);
    game.Restart();
    EXPECT_THAT(Bar(), ElementsAre("Coal", "Stone", "Wood"));

    // A priority type stays on top even when another changes later: by recency alone, Stone would
    // stand above Wood here.
    Hud().Owner().GetComponentInChildren<CollectablesView>()->SetPriorityCollectableTypes({Wood});
    Give(game, Wood, -1);
    Give(game, Stone, 1);
    EXPECT_THAT(Bar(), ElementsAre("Wood", "Stone", "Coal"));
}

TEST_F(HomeHud, TheBarFoldsOutOnceItHoldsMoreThanItShows) {
    // The amounts 1, 2 and 3 differ so that the texts also tell which cells are shown. Two kinds
    // fit the collapsed bar; the third brings the unfold button and pushes out the oldest, Wood.
    Give(game, Wood, 1);
    Give(game, Stone, 2);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Carried/Unfold"));
    Give(game, Iron, 3);
    game.Wait(0.5);
    EXPECT_THAT(game.Texts("Carried"), ElementsAre("3", "2"));
    game.Tap("Carried/Unfold");
    game.Wait(0.5);
    EXPECT_THAT(game.Texts("Carried"), ElementsAre("3", "2", "1"));
}

TEST_F(HomeHud, GoodsInFlightCountBeforeTheWorldHasThem) {
    Prepare(1, 0);
    Give(game, Wood, 5);
    auto& cache = game.Resolve<ICollectablesCacheService>();
    // Only the cache is told, and no inventory action is dispatched. The HUD still shows 5 - 2 = 3
    // wood and 50 + 7 = 57 coins.
    cache.AddCollectables(UpdateType::Remove, {Collectable::Of(Wood, 2)});
    cache.AddCollectables(UpdateType::Add, {Collectable::Of(Soft, 7)});
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Carried/Wood"), "3");
    EXPECT_EQ(game.TextOf("HomeHud/Coins"), "57");
}

TEST_F(HomeHud, TheUsersFlagsBringTheButtonsAndHideTheWhole) {
    EXPECT_FALSE(game.IsVisible("HomeHud/Shop") || game.IsVisible("HomeHud/Travel") || game.IsVisible("HomeHud/Gems"));
    EXPECT_TRUE(game.IsVisible("HomeHud/Coins"));
    ChangeUser(
        [](auto& user) { user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true, .ChangeCityEnabled = true}); });
    EXPECT_TRUE(game.CanTap("HomeHud/Shop") && game.CanTap("HomeHud/Travel") && game.CanTap("HomeHud/Gems"));
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    // The shop and travel flags are still set here, so it is the HUD flag alone that takes the
    // buttons away.
    ChangeUser([](auto& user) { user.HudEnabled = false; });
    EXPECT_FALSE(game.IsVisible("HomeHud") || game.CanTap("HomeHud/Shop"));
}

TEST_F(HomeHud, AnUpgradeIsPaidOnceAfterItsShortfallIsBought) {
    Prepare(1, 10);
    Give(game, Wood, 3);
    ClickUpgrade();
    game.Tap("NotEnoughCollectablesOverlay/Close");
    EXPECT_FALSE(IsUpgrading());

    // Two wood are missing, at 2 × 1.5 = 3 hard, so gems go from 10 to 7. The upgrade then takes
    // all 5 wood and 20 of the 50 soft.
    ClickUpgrade();
    game.Tap("NotEnoughCollectablesOverlay/Buy");
    EXPECT_TRUE(IsUpgrading());
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_EQ(game.TextOf("HomeHud/Coins"), "30");
    EXPECT_EQ(game.TextOf("HomeHud/Gems"), "7");

    // With the first upgrade still running, another click takes nothing, though the goods would
    // cover the price of level 2.
    Give(game, Wood, 5);
    ClickUpgrade();
    EXPECT_EQ(game.Held(Wood), 5);
    EXPECT_EQ(game.Held(Soft), 30);
}

TEST_F(HomeHud, NoUpgradeStartsWhileSomethingIsStillMissing) {
    // Three hard pay exactly for the two wood, which stay in the inventory, but the key is still
    // missing and the upgrade does not start.
    Prepare(2, 3);
    ClickUpgrade();
    game.Tap("NotEnoughCollectablesOverlay/Buy");
    EXPECT_EQ(game.Held(Wood), 2);
    EXPECT_FALSE(IsUpgrading());

    // All five wood are missing again and cost 7.5 hard, more than the 4 held. The purchase fails
    // as a whole: neither hard nor soft is touched.
    Prepare(1, 4);
    ClickUpgrade();
    game.Tap("NotEnoughCollectablesOverlay/Buy");
    EXPECT_EQ(game.Held(Hard), 4);
    EXPECT_EQ(game.Held(Soft), 50);
    EXPECT_FALSE(IsUpgrading());
}

TEST_F(HomeHud, APotionStartsTheSpeedBooster) {
    auto& boosters = game.Resolve<IBoosterService>();
    boosters.SetEnabled(BoosterType::Speed);
    // Gives the difference, which may be negative, so that exactly two potions are held whatever
    // the world started with.
    Give(game, PotionSpeed, 2 - game.Held(PotionSpeed));
    Hud().UseSpeedPotion();
    EXPECT_TRUE(boosters.Active(BoosterType::Speed));
    EXPECT_EQ(game.Held(PotionSpeed), 1);
}

TEST_F(HomeHud, TheButtonLeadsToVaradaWhereThereIsNoFrostAndASignLeadsBack) {
    const auto frost = [] { return Game::FindFirst("HomeHud/Frost")->GetComponent<CanvasGroup>()->Alpha(); };
    const auto arriveIn = [&](LocalityType city) {
        // The first wait gives the tap time to set the loading off; otherwise the wait for loading
        // could end before it began.
        game.Wait(1);
        game.WaitUntilLoaded();
        game.Wait(2);
        EXPECT_EQ(game.State()->Locality, city);
    };
    Prepare(2, 0);
    ChangeUser([](auto& user) { user.ParamsIndex = Share(ParamsIndex{.ChangeCityEnabled = true}); });
    Hud().RenderNearBonfire(false);
    game.Resolve<IRenderService>().FindAsync("sign-to-varada", ObjectType::Sign).Forget();
    // The pointer's timeout is tuned to 2, so it still shows at 1.6 and is gone at 2.1.
    game.Wait(1.6);
    EXPECT_EQ(frost(), 1);
    // The text has a no-break space before the number; an ordinary space would not match.
    EXPECT_EQ(game.TextOf("HomeHud/Pickaxe"), "LVL\u00A02");
    EXPECT_TRUE(game.IsVisible("Travel/Pointer"));
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Travel/Pointer"));

    game.Tap("HomeHud/Travel");
    arriveIn(LocalityType::Varada);
    EXPECT_EQ(frost(), 0);
    EXPECT_FALSE(game.IsVisible("HomeHud/Pickaxe"));
    EXPECT_FALSE(game.IsVisible("Signs/Go"));

    game.WalkTo("sign-to-home", {.Within = 1.5f});
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Signs/Go"), "Home");
    game.Tap("Signs/Go");
    arriveIn(LocalityType::Home);

    game.WalkTo("sign-to-varada", {.Within = 1.5f});
    game.Wait(0.5);
    // The user's flag opened the HUD's travel button, but it does not open the road at this sign.
    EXPECT_FALSE(game.IsVisible("Signs/Go")) << "no quest has opened this road";
}

TEST_F(HomeHud, ASignOffersNoRoadToACharacterWhoLeadsASettlerOnTheRope) {
    Prepare(2, 0);
    ChangeUser([](auto& user) { user.ParamsIndex = Share(ParamsIndex{.ChangeCityEnabled = true}); });
    game.Tap("HomeHud/Travel");
    game.Wait(1);
    game.WaitUntilLoaded();
    game.Wait(2);
    ASSERT_EQ(game.State()->Locality, LocalityType::Varada);
    // Changes only the settler's state through the store, so no settler has to be caught or led
    // for the sign to react.
    const auto setSmith = [&](NpcState state) {
        game.Store().Dispatch(NpcUpdated{With(game.State()->FindNpc("smith"), &Npc::State, state)});
        game.Wait(0.5);
    };
    setSmith(NpcState::Roped);

    // Kept as a place away from the sign: the button is decided on walking up, so the test has to
    // leave and return.
    const Vector3 arrival = AsVector3(game.State()->Character->Position);
    game.WalkTo("sign-to-home", {.Within = 1.5f});
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Signs/Go"));

    // The settler reaching the fire does not bring the button: walking up to the sign again does.
    setSmith(NpcState::Delivered);
    EXPECT_FALSE(game.IsVisible("Signs/Go"));
    game.WalkTo(arrival);
    game.Wait(0.5);
    game.WalkTo("sign-to-home", {.Within = 1.5f});
    game.Wait(0.5);
    EXPECT_TRUE(game.IsVisible("Signs/Go"));

    // A settler put on the rope by the sign leaves the button until the character walks away.
    setSmith(NpcState::Roped);
    EXPECT_TRUE(game.IsVisible("Signs/Go"));
    game.WalkTo(arrival);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Signs/Go"));
}

TEST_F(HomeHud, AnEnterButtonToNowhereHidesItself) {
    // The patch empties the list of expeditions, so this button has no destination when tapped.
    const auto button = Template::Load("Travel/EnterButton").Instantiate<ExpeditionView>(Hud().Owner());
    button->Initialize(Hud().AsStore());
    game.Step();
    game.Tap("EnterButton");
    game.Wait(0.3);
    EXPECT_FALSE(game.IsVisible("EnterButton"));
}

using HudAtASink = Yard;

TEST_F(HudAtASink, WhatTheSinkWantsStaysOnTopUntilTheCharacterLeaves) {
    // The sink takes 400 of each, so 100 of each remain and neither cell vanishes from the bar by
    // running out.
    Begin({}, CollectablesConverter::Read("wood:500,stone:500"));
    const Vector3 pad = Origin + Vector3{0, 0, 4};
    game.Store().Dispatch(SinkAdded{Share(Sink{.Id = "site",
                                               .Type = SinkType::Default,
                                               .Locality = LocalityType::Home,
                                               .Unlocked = true,
                                               .Position = AsPoint3(pad),
                                               .Required = CollectablesConverter::Read("wood:400,stone:400")})});
    game.Wait(2);
    // Subscribed before the walk, so that the entry cannot be missed. Iron is then given while the
    // character is at the sink, and lands last although it changed last.
    const auto entering = Hub().SinkListener().FirstAsync();
    game.WalkTo(pad, {.Until = [&] { return entering.IsCompleted(); }});
    Give(game, Iron, 1);
    EXPECT_EQ(Bar().back(), "Iron");

    game.WalkTo(Origin);
    game.Wait(2);
    Give(game, Coal, 1);
    EXPECT_EQ(Bar().front(), "Coal");
}

TEST(ComingSoon, TheNoticeShowsOnceWhenTheQuestLineHasEnded) {
    // The only quest waits for a trigger that this test does not fire, so the line has not ended
    // and no notice shows.
    Game game{Tuned(R"({"progress": {"quests": [{"id": "last", "actionType": "trigger", "targetValue": "never"}]}})")};
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("ComingSoonOverlay"));

    game.RestartWith([](World::Builder& world) { world.Journal = Share(Journal{}); });
    game.Wait(2);
    game.Tap("ComingSoonOverlay/Close");
    bool finished = false;
    // The notice has been closed once, so this call must run its callback at once: no frame passes
    // before the check.
    Scenes::FindComponents<CoreDefaultUiBehaviour>().at(0)->PresentComingSoonOnStart([&] { finished = true; }).Forget();
    EXPECT_TRUE(finished);
}

}  // namespace

}  // namespace Borea
