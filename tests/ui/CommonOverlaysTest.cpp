/*
 * Runs the reward, skip-time, giveaway, missing-collectables and upgrade-result overlays in a Game
 * tuned with small, known rates, then compares the texts they show and the events they send. Open
 * starts an overlay and returns it once it is up; tests then subscribe to its listeners, tap
 * buttons by path and let game time pass. Events of the skip and giveaway screens are gathered in
 * one list of strings, so a test checks both what was reported and in which order. Expected prices
 * follow from the tuned rates, rounded up to whole numbers; the last test uses the untouched rates
 * instead.
 */
#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/input/PointerTarget.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Tuning.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/HardPrices.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/RewardOverlay.h"
#include "ui/overlays/SkipTimeOverlay.h"
#include "ui/overlays/UpgradeResultOverlay.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::IsEmpty;

class CommonOverlays : public testing::Test, public Lifetime {
protected:
    // Long enough for an advert to play to its end: after this wait the tests expect its reward.
    static constexpr double AdvertSeconds = 5.5;

    template <class Overlay>
    Ref<Overlay> Open(typename Overlay::Args args) {
        const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<Overlay>(args, OpenType::Single);
        game.WaitUntil([&] { return opening.IsCompleted(); });
        game.Wait(0.2);
        return opening.Result();
    }

    // Looked up at the time of the call, so tests that restart the world with PrepareBonfire ask
    // for the store afterwards.
    static WorldStore Store() { return Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore(); }

    // The listeners are attached after Open has returned, so the overlay must outlast its opening
    // and the 0.2 seconds that follow for its events to be heard.
    void OpenSkip(int seconds, int advertSeconds) {
        const auto overlay =
            Open<SkipTimeOverlay>({DateTime::Now(), seconds, advertSeconds, {}, Share(SkipTimeReward{})});
        overlay->CloseListener().Subscribe(this, [this] { heard.push_back("closed"); });
        overlay->RewardedListener().Subscribe(this, [this] { heard.push_back("rewarded"); });
        overlay->HardClickListener().Subscribe(this, [this](int price) { heard.push_back(Format("pay {0}", price)); });
    }

    // Restarts the game with one bonfire at this level: a bonfire already in the world is copied
    // with its other fields, and a fresh one is made if there is none. All bonfires are taken out
    // before the copy is added, so the type stays unique.
    void PrepareBonfire(int level) {
        game.RestartWith([&](World::Builder& world) {
            Building::Builder bonfire{*FirstOr(world.Buildings, Where(&Building::Type, BuildingType::Bonfire),
                                               Share(Building{"bonfire", BuildingType::Bonfire}))};
            bonfire.Level = level;
            world.Buildings =
                world.Buildings.Without(Where(&Building::Type, BuildingType::Bonfire)).With(bonfire.Build());
        });
    }

    Game game{Tuned(R"({
        "params": {"default": {"HardPerSecondSkip": 0.05, "MinesPurchaseResourcesAfterLevels": 1}},
        "collectables": {"exchanges": [{"type": "wood", "hardRate": 0.4}, {"type": "stone", "hardRate": 0.1}]},
        "bonfire": {"levels": [{"level": 1, "radiusUnits": 2.5, "npcCount": 4}, {"level": 2, "radiusUnits": 3, "npcCount": 8}]}})")};
    std::vector<std::string> heard;
};

TEST_F(CommonOverlays, EveryNumberOfRewardsUpToTenIsShownWhole) {
    List<Collectable> rewards;
    std::vector<std::string> texts;
    for (int count = 1; count <= 11; ++count) {
        rewards = rewards.With(Collectable::Of(Wood, count));
        // Amounts grow with the list, so the tenth pass expects the texts 2 to 10; an amount of 1
        // has no text. The eleventh reward adds none, since the For10 layout stays in use.
        if (count > 1 && count <= 10) texts.push_back(ToText(count));
        Open<RewardOverlay>({rewards, false});
        EXPECT_EQ(game.Texts(Format("RewardOverlay/For{0}", std::min(count, 10))), texts);
        EXPECT_EQ(game.TextOf("RewardOverlay/Title/Label"), count == 1 ? "Wood" : "Resources");
        EXPECT_EQ(CountIf(game.Warnings(), [](const auto& line) { return Contains(line, "rewardsCount"); }),
                  count > 10);
    }
}

TEST_F(CommonOverlays, ARewardOfNothingIsNotShownButLogged) {
    for (const List<Collectable>& rewards : {List<Collectable>::Empty(), List<Collectable>{Collectable::Of(Wood, 0)}}) {
        game.Resolve<IUiService>().OpenOverlayAsync<RewardOverlay>({rewards, false}).Forget();
        game.Wait(0.5);
        EXPECT_FALSE(game.IsVisible("RewardOverlay"));
        EXPECT_THAT(game.Resolve<IUiService>().Overlays(), IsEmpty());
    }
    // Warnings add up over both passes, one for the empty list and one for the amount of 0.
    EXPECT_EQ(CountIf(game.Warnings(), [](const auto& line) { return Contains(line, "No rewards to show"); }), 2);
}

TEST_F(CommonOverlays, ATapClosesTheRewardOnlyAfterTheReveal) {
    game.Resolve<IUiService>().OpenOverlayAsync<RewardOverlay>({ToolType::Bow}).Forget();
    game.Wait(0.4);
    game.Tap("RewardOverlay/Close");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("RewardOverlay/Title/Label"), "Bow");
    game.Tap("RewardOverlay/Close");
    EXPECT_FALSE(game.IsVisible("RewardOverlay"));
}

TEST_F(CommonOverlays, ClosingAScreenInTheMiddleOfItsRenderLetsItsOpenerGoOn) {
    PrepareBonfire(2);
    auto& ui = game.Resolve<IUiService>();
    for (const double seconds : {0.1, 0.4, 0.8}) {
        // The closing falls at three different points of the rendering. Neither task may hang,
        // fail or end cancelled, as code awaiting it would then not go on; AdvertSeconds serves
        // here only as ample time to finish.
        const Task<> openings[] = {
            ui.OpenOverlayAsync<RewardOverlay>({Collectable::Of(Wood, 2), true}),
            ui.OpenOverlayAsync<UpgradeResultOverlay>({UpgradeType::Bonfire, "", Store(), 0.6f})};
        game.Wait(seconds);
        ui.CloseAsync().Forget();
        game.Wait(AdvertSeconds);
        for (const Task<>& opening : openings) EXPECT_EQ(opening.Status(), TaskStatus::Succeeded) << seconds;
    }
}

TEST_F(CommonOverlays, WhatIsMissingIsSplitIntoWhatIsSoldAndWhatMustBeFound) {
    const List<Collectable> missing{Collectable::Of(Wood, 3), Collectable::Of(CornSeeds, 2), Collectable::Of(Stone, 30),
                                    Collectable::Of(Energy, 9)};
    Open<NotEnoughCollectablesOverlay>({Store(), LocalityType::Mines, missing});
    // No mine level is done in this world, so nothing is for sale there. The energy is left out of
    // the search list rather than shown as something to find.
    EXPECT_FALSE(game.IsVisible("Purchase"));
    EXPECT_THAT(game.Texts("Search/Cells"), ElementsAre("3", "2", "30"));

    const auto answer =
        Open<NotEnoughCollectablesOverlay>({Store(), LocalityType::Home, missing})->HardClickListener().FirstAsync();
    EXPECT_THAT(game.Texts("Purchase/Cells"), ElementsAre("3", "30", "9"));
    EXPECT_THAT(game.Texts("Search/Cells"), ElementsAre("2"));
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    game.Tap("Purchase/Buy");
    // Wood costs 3 x 0.4 = 1.2, rounded up to 2, and stone 30 x 0.1 = 3. Energy has no rate in the
    // tuning and adds nothing to the 5.
    EXPECT_EQ(answer.Result().Price, 2 + 3);
    EXPECT_THAT(Map(answer.Result().Collectables, &Collectable::Type), ElementsAre(Wood, Stone, Energy));
    EXPECT_FALSE(game.IsVisible("NotEnoughCollectablesOverlay"));
}

TEST_F(CommonOverlays, WhatMustBeFoundInTheMinesIsLookedForOnTheExpeditionsMap) {
    Open<NotEnoughCollectablesOverlay>({Store(), LocalityType::Mines, {Collectable::Of(Wood, 3)}});
    game.Tap("Find");
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("ExpeditionsOverlay"));
}

TEST_F(CommonOverlays, TheMinesSellOnceEnoughOfTheirLevelsAreDone) {
    game.RestartWith({}, [](Properties::Builder& user) {
        // One completed level meets the tuned threshold of 1, and the 3 wood then cost 2 as they
        // do at home.
        const auto done = Share(ExpeditionLevelIndex{.Level = 1, .State = ExpeditionLevelState::Completed});
        user.Expeditions = {Share(ExpeditionIndex{.Locality = LocalityType::Mines, .Levels = {done}})};
    });
    Open<NotEnoughCollectablesOverlay>({Store(), LocalityType::Mines, {Collectable::Of(Wood, 3)}});
    EXPECT_EQ(game.TextOf("Purchase/Buy"), "2");
}

TEST_F(CommonOverlays, OnlyAnAdvertWatchedToItsEndSkipsTime) {
    OpenSkip(900, 600);
    // The 600 seconds that the advert takes off are shown as 10m, less than the 900 on the timer.
    EXPECT_THAT(game.Texts("SkipTimeOverlay/Advert"), ElementsAre("Skip", "10m", "Watch"));
    game.Tap("SkipTimeOverlay/Watch");
    game.Wait(1);
    game.CloseAdvert();
    game.Wait(1);
    EXPECT_THAT(heard, IsEmpty());

    game.Tap("SkipTimeOverlay/Watch");
    game.Wait(AdvertSeconds);
    EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));
}

// A tap that reaches the advert button while no advert is ready, here while another plays, skips nothing and tells the
// player that no advert is ready yet; once one is, the button plays it.
TEST_F(CommonOverlays, AnAdvertButtonTappedWhileNoneIsReadySaysSo) {
    OpenSkip(900, 600);
    const Task<bool> other = game.Resolve<IAdsService>().RewardedAsync(AddSoftReward{});
    game.Wait(0.3);
    const Ref<PointerTarget> watch = InterfaceDriver::FindFirst("SkipTimeOverlay/Watch")->GetComponent<Button>();
    // The click is sent to the button itself, so the advert now playing cannot keep it from
    // arriving as it might a tap on the screen.
    watch->OnClick({});
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("FailureNoticeOverlay/Title"), "No advert yet");
    game.CloseAdvert();
    game.WaitUntil([&] { return other.IsCompleted(); });
    game.Tap("FailureNoticeOverlay/Ok");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("FailureNoticeOverlay"));
    EXPECT_THAT(heard, IsEmpty());

    // Two taps within one frame, as of a quick double tap, are one: the advert of the first plays, and the second
    // neither says that none is ready nor plays another.
    game.Wait(0.5);
    watch->OnClick({});
    watch->OnClick({});
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("FailureNoticeOverlay"));
    game.Wait(AdvertSeconds);
    // Six seconds after the clicks a second advert, started when the first ended, would still show
    // its close button.
    EXPECT_FALSE(game.IsVisible("CloseAdvert"));
    EXPECT_THAT(heard, ElementsAre("closed", "rewarded"));
}

TEST_F(CommonOverlays, ThePriceOfASkipFallsWithItsTimerUntilTheScreenCloses) {
    OpenSkip(42, 600);
    EXPECT_EQ(game.TextOf("SkipTimeOverlay/Advert"), "Finish now");
    // 42 x 0.05 = 2.1 rounds up to 3. After 3.2 seconds of waiting, 38.8 x 0.05 = 1.94 rounds up
    // to 2, the price that the tap reports. An advert worth 600 seconds covers the whole timer,
    // hence Finish now.
    EXPECT_EQ(game.TextOf("SkipTimeOverlay/Pay"), "3");
    game.Wait(3);
    game.Tap("SkipTimeOverlay/Pay");

    OpenSkip(2, 0);
    EXPECT_FALSE(game.IsVisible("SkipTimeOverlay/Advert"));
    // The two seconds run out meanwhile and the overlay closes itself: that is the second closed
    // in the list, with no payment before it.
    game.Wait(2.5);
    EXPECT_THAT(heard, ElementsAre("pay 2", "closed", "closed"));
}

TEST_F(CommonOverlays, AGiveawayReportsEitherChoice) {
    const auto giveaway =
        Share(FreeCollectable{.Collectable = Collectable::Of(Wood, 5), .CollectableHard = Collectable::Of(Wood, 11)});
    for (const char* button : {"Watch", "Pay"}) {
        const auto overlay = Open<FreeCollectableOverlay>({giveaway, Share(AddCollectablesReward{})});
        overlay->RewardedListener().Subscribe(this, [this] { heard.push_back("rewarded"); });
        overlay->HardClickListener().Subscribe(this, [this] { heard.push_back("pay"); });
        // The 5 at the end is the price of the larger amount: 11 wood x 0.4 = 4.4, rounded up.
        EXPECT_THAT(game.Texts("FreeCollectableOverlay/Line"), ElementsAre("Get", "+5", "Watch", "Get", "+11", "5"));
        game.Tap(Format("FreeCollectableOverlay/{0}", button));
        game.Wait(AdvertSeconds);
    }
    EXPECT_THAT(heard, ElementsAre("rewarded", "pay"));
}

TEST_F(CommonOverlays, AnUpgradesResultComparesItsLevelsAndClosesItself) {
    PrepareBonfire(2);
    const auto finish = Open<UpgradeResultOverlay>({UpgradeType::Bonfire, "", Store()})->FinishListener().FirstAsync();
    game.Wait(3.2);
    EXPECT_THAT(game.Texts("UpgradeResultOverlay/Rows"),
                ElementsAre("LEVEL", "1", "2", "WARM ZONE", "2.5", "3", "SETTLERS", "4", "8"));
    game.Wait(1.5);
    EXPECT_TRUE(finish.IsCompleted());
    EXPECT_FALSE(game.IsVisible("UpgradeResultOverlay"));
}

TEST_F(CommonOverlays, AnUpgradesResultWithNothingToCompareDoesNotStay) {
    PrepareBonfire(1);
    // Level 1 has no level below it to compare with, so the opening completes and yet leaves no
    // overlay behind.
    Open<UpgradeResultOverlay>({UpgradeType::Bonfire, "", Store()});
    EXPECT_THAT(game.Resolve<IUiService>().Overlays(), IsEmpty());
}

// A kind without a rate would be handed over for nothing on every screen that sells what is missing.
TEST(ShippedPrices, EverythingThatCanBeBoughtCostsGems) {
    Game game{Tuned()};
    const auto params = game.Resolve<IParamsService>().Current<ParamsWrapper>();
    for (const CollectableType type : EnumValues<CollectableType>()) {
        // The check leans on the order of the enum: kinds from Fossil on are passed over, as are
        // those that IsOnlyFind picks out. Any other kind placed before Fossil needs a rate or
        // fails here.
        if (type == None || type == Hard || type >= Fossil || IsOnlyFind(type)) continue;
        EXPECT_GT(HardPriceOf(*Collectable::Of(type, 1), *params), 0) << NameOf(type);
    }
    EXPECT_EQ(HardPriceOf(*Collectable::Of(Wood, 30), *params), 3);
}

}  // namespace

}  // namespace Borea
