/*
 * Plays whole sessions on the trader screen of a running game and compares the goods held, the
 * running trades and the traded ids with what the steps should leave. The fixture tunes a fresh
 * game with the Trades text; a test fills the inventories, opens the screen, taps or calls the
 * overlay directly, lets game time pass and reads the state back. Some changes come after the
 * screen is open, because rows drawn earlier must not decide a trade. A restart closes nothing by
 * itself in the script: the screen is opened again before its rows are read. The ordering and
 * locking of rows is checked separately, on worlds built by hand without a game.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "activities/trading/TradeRules.h"
#include "activities/trading/TraderOverlay.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/RewardOverlay.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Trades of the home trading post and one of another kind, during a quest that never ends.
const std::string_view Trades = R"({
    "progress": {"quests": [{"id": "endless", "actionType": "trigger", "targetValue": "never"}]},
    "trader": {"values": [
        {"id": "rope", "collectable": "rope:3", "questIndexRange": "0-99", "requiredCollectables": "wood:10,soft:20",
         "buildingType": "trading_post", "tradeTimeSeconds": 100, "adsSkipSeconds": 30},
        {"id": "now", "collectable": "saw:1", "questIndexRange": "0-99", "requiredCollectables": "stone:2",
         "buildingType": "trading_post", "tradeTimeSeconds": 0, "maxCount": 1},
        {"id": "seeds", "collectable": "plank:2", "questIndexRange": "0-99", "requiredCollectables": "wood:2,cornseeds:1",
         "buildingType": "trading_post", "tradeTimeSeconds": 30},
        {"id": "far", "collectable": "nail:1", "questIndexRange": "0-99", "requiredCollectables": "wood:1",
         "buildingType": "varada_trading_post", "tradeTimeSeconds": 30}]},
    "collectables": {"exchanges": [{"type": "wood", "hardRate": 0.5}, {"type": "soft", "hardRate": 0.1}]}})";

class TradingPost : public testing::Test {
protected:
    // Gives an empty reference while no trader screen is found. The tests dereference the result
    // directly, so they call it only after Open.
    static Ref<TraderOverlay> Screen() {
        const auto found = Scenes::FindComponents<TraderOverlay>();
        return found.empty() ? Ref<TraderOverlay>{} : found.at(0);
    }

    // The overlay is given the store of the played world, so a CoreBehaviour must already be in a
    // scene; at(0) throws if there is none. The wait has two parts: first until the opening task
    // completes, then 0.3 s more before a test taps or reads anything.
    void Open() {
        const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
        const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<TraderOverlay>(
            {store, BuildingType::TradingPost}, OpenType::Stack);
        game.WaitUntil([&] { return opening.IsCompleted(); });
        game.Wait(0.3);
    }

    /// Makes the inventories hold exactly these amounts.
    void Hold(std::initializer_list<std::pair<CollectableType, int>> amounts) {
        // Gives the difference, which is negative when too much is held: with 12 wood and a target
        // of 10 it gives -2. Types that are not named keep their amounts.
        for (const auto& [type, amount] : amounts) Give(game, type, amount - game.Held(type));
    }

    // The world may have no trader state, which counts here as no running trade.
    List<TradeItem> Running() const {
        return game.State()->Trader ? game.State()->Trader->ActiveItems : List<TradeItem>{};
    }

    // The ids may repeat, one entry for each counted trade, which is what a maxCount is held
    // against.
    List<std::string> Traded() const {
        return game.State()->Trader ? game.State()->Trader->TradedIds : List<std::string>{};
    }

    Game game{Tuned(Trades)};
};

// Starts with more than the price of 10 wood and 20 soft, so the remainders 2 and 5 show that
// exactly the price was taken.
TEST_F(TradingPost, ATradePaysCountsDownAcrossARestartAndPaysItsRewardOnce) {
    Hold({{Wood, 12}, {Soft, 25}, {Rope, 0}});
    Open();
    EXPECT_TRUE(game.IsVisible("TraderOverlay/rope/Trade/Go"));
    EXPECT_FALSE(game.IsVisible("TraderOverlay/far")) << "another trading post's trade";
    game.Tap("TraderOverlay/rope/Trade/Go");
    game.Wait(0.6);
    EXPECT_EQ(game.Held(Wood), 2);
    EXPECT_EQ(game.Held(Soft), 5);
    ASSERT_EQ(Running().Count(), 1);
    KeepShot(game, "trading-post.png");
    EXPECT_TRUE(game.IsVisible("TraderOverlay/rope/Progress/Timer"));
    EXPECT_FALSE(game.IsVisible("TraderOverlay/rope/Progress/Claim"));

    // 40 of the 100 s pass before the restart, so the countdown can only go on correctly if the
    // start of the trade was saved.
    game.Clock().Advance(TimeSpan::FromSeconds(40));
    game.Restart();
    ASSERT_EQ(Running().Count(), 1);
    Open();
    EXPECT_TRUE(game.IsVisible("TraderOverlay/rope/Progress/Timer")) << "60 s are left";

    // 40 s and 61 s make 101 s, just past the 100 s that the trade takes.
    game.Clock().Advance(TimeSpan::FromSeconds(61));
    game.Wait(0.6);
    ASSERT_TRUE(game.IsVisible("TraderOverlay/rope/Progress/Claim"));
    // Holds the item itself, because the claim takes it out of the running list and the second
    // claim below still needs it.
    const Shared<TradeItem> item = Running()[0];
    game.Tap("TraderOverlay/rope/Progress/Claim");
    // A second claim of the same trade, as from a second tap while the reward opens.
    Screen()->OnClaimClickListener(*item).Forget();
    game.Wait(0.6);
    EXPECT_FALSE(Scenes::FindComponents<RewardOverlay>().empty());
    // One reward of 3 and not 6: the second claim found the trade already settled.
    EXPECT_EQ(game.Held(Rope), 3);
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(Traded(), ElementsAre("rope"));

    game.Restart();
    EXPECT_EQ(game.Held(Rope), 3) << "the claim was saved with its reward";
    EXPECT_THAT(Running(), IsEmpty());
}

// With a trade time of 0 the reward comes straight after the tap and no item stays in the running
// list. The row has a maxCount of 1, so this single traded id is enough to remove it.
TEST_F(TradingPost, AnInstantTradePaysOnceAndItsLastRunLeavesTheList) {
    Hold({{Stone, 2}, {Saw, 0}});
    Open();
    game.Tap("TraderOverlay/now/Trade/Go");
    game.Wait(0.6);
    EXPECT_EQ(game.Held(Stone), 0);
    EXPECT_EQ(game.Held(Saw), 1);
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(Traded(), ElementsAre("now"));
    EXPECT_FALSE(Scenes::FindComponents<RewardOverlay>().empty());
    EXPECT_FALSE(game.IsVisible("TraderOverlay/now")) << "its one trade is used";
}

TEST_F(TradingPost, ATapDecidesFromTheWorldAsItIsThen) {
    Hold({{Wood, 0}, {Soft, 0}});
    Open();
    // The goods arrive after Open, when the row has already been drawn for an empty inventory.
    Hold({{Wood, 10}, {Soft, 20}});
    game.Tap("TraderOverlay/rope/Trade/Go");
    game.Wait(0.6);
    EXPECT_TRUE(Scenes::FindComponents<NotEnoughCollectablesOverlay>().empty());
    EXPECT_EQ(Running().Count(), 1) << "the goods came after the row was drawn";
    EXPECT_EQ(game.Held(Wood), 0);

    // Takes the running trade away without paying it out, so that the row offers its trade again
    // for the opposite case.
    game.Store().Dispatch(TraderItemRemoved{Running()[0]});
    game.Wait(0.3);
    Hold({{Wood, 10}, {Soft, 20}});
    game.Wait(0.3);
    // No wait follows before the tap: the row was last given time to redraw while 10 wood was
    // held.
    Hold({{Wood, 0}});
    game.Tap("TraderOverlay/rope/Trade/Go");
    game.Wait(0.6);
    EXPECT_THAT(Running(), IsEmpty()) << "the wood went after the row was drawn";
    EXPECT_FALSE(Scenes::FindComponents<NotEnoughCollectablesOverlay>().empty());
    // A refused trade takes no part of its price, not even the soft that was there in full.
    EXPECT_EQ(game.Held(Soft), 20);
}

TEST_F(TradingPost, BuyingTheMissingPartWaitsForGoodsThatCanOnlyBeFound) {
    Hold({{Wood, 0}, {CornSeeds, 0}, {Hard, 5}, {Plank, 0}});
    Open();
    // Index 2 is the "seeds" trade, which needs 2 wood and 1 corn seeds. The purchase offers the
    // wood for 1 hard, so it covers only one of the two missing goods.
    Screen()
        ->OnPurchaseMissingResources(*Screen()->Params().Current<ParamsWrapper>()->Trader->Values[2],
                                     HardPurchase{1, List<Collectable>{Collectable::Of(Wood, 2)}})
        .Forget();
    game.Wait(0.3);
    EXPECT_EQ(game.Held(Hard), 4);
    EXPECT_EQ(game.Held(Wood), 2) << "what was bought is kept";
    EXPECT_THAT(Running(), IsEmpty()) << "the corn seeds are still missing";

    // The wood from the first purchase is cleared, so the second one brings exactly the 2 that the
    // trade spends. With the corn seeds now held the trade starts at once, and both goods end at
    // 0.
    Hold({{CornSeeds, 1}, {Wood, 0}});
    Screen()
        ->OnPurchaseMissingResources(*Screen()->Params().Current<ParamsWrapper>()->Trader->Values[2],
                                     HardPurchase{1, List<Collectable>{Collectable::Of(Wood, 2)}})
        .Forget();
    game.Wait(0.3);
    EXPECT_EQ(game.Held(Hard), 3);
    EXPECT_EQ(Running().Count(), 1);
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_EQ(game.Held(CornSeeds), 0);
}

// The price of 4 is passed in by the test, so 10 hard become 6. The skip works by moving the start
// of the trade back: after 30 of 100 s it moves by 70 s, which makes the trade due at once.
TEST_F(TradingPost, AHardSkipMakesTheTradeDueAndThenPays) {
    Hold({{Wood, 10}, {Soft, 20}, {Hard, 10}});
    Open();
    game.Tap("TraderOverlay/rope/Trade/Go");
    game.Wait(0.3);
    game.Clock().Advance(TimeSpan::FromSeconds(30));
    // A copy of the item, so that the start before the skip can be compared with the one in the
    // state afterwards.
    const TradeItem item = *Running()[0];
    const TraderValue value = *Screen()->Params().Current<ParamsWrapper>()->Trader->Values[0];
    Screen()->SkipTimeHard(item, value, 4).Forget();
    game.Wait(0.6);
    EXPECT_EQ(game.Held(Hard), 6);
    EXPECT_NEAR((item.StartedAt - Running()[0]->StartedAt).TotalSeconds(), 70, 0.5) << "what was left of the 100 s";
    EXPECT_TRUE(game.IsVisible("TraderOverlay/rope/Progress/Claim"));
}

// Builds a trade that pays 1 wood and is open for a range of quest indexes; the fields not set
// here keep their defaults, and a test changes them on its own copy.
Shared<TraderValue> Offer(std::string id, int min, int max, BuildingType type = BuildingType::TradingPost) {
    return Share(TraderValue{.Id = std::move(id),
                             .Collectable = Collectable::Of(Wood, 1),
                             .QuestIndexRange = Share(Range{min, max}),
                             .BuildingType = type});
}

/// The rows that a world shows, by id, with a star for a locked one.
std::vector<std::string> RowsOf(const World& world, const List<TraderValue>& values, int questIndex) {
    std::vector<std::string> ids;
    // Asks for the rows of the home trading post, so an offer of any other building type should be
    // missing from the result.
    for (const TradeRow& row : TradeRules::Rows(world, values, BuildingType::TradingPost, questIndex)) {
        ids.push_back(row.Value->Id + (row.Locked ? "*" : ""));
    }
    return ids;
}

// The gift is taken with its own advert button, for an advert watched to its end or for gems.
TEST_F(TradingPost, AGiftIsTakenForAnAdvertOrForGems) {
    Hold({{Hard, 40}});
    Open();
    // The advert pays the 10 shown here, while paying with gems brings the wood from 10 to 40,
    // which is 30 more.
    EXPECT_EQ(game.TextOf("TraderOverlay/Gifts/Amount"), "+10");
    KeepShot(game, "trading-post-gift.png");
    game.Tap("TraderOverlay/Gifts/Take");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("FreeCollectableOverlay"));
    game.Tap("FreeCollectableOverlay/Watch");
    game.WaitUntil([&] { return game.Held(Wood) == 10; }, 30);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("FreeCollectableOverlay"));
    // Taking a gift does not use it up: the button can be tapped again straight away.
    EXPECT_TRUE(game.CanTap("TraderOverlay/Gifts/Take"));

    game.Tap("TraderOverlay/Gifts/Take");
    game.Wait(0.5);
    // The price is read from the button rather than fixed here. atoi gives 0 for text that does
    // not start with a number, so the check for a price above 0 also catches a missing one.
    const int price = std::atoi(game.TextOf("FreeCollectableOverlay/Pay").c_str());
    EXPECT_GT(price, 0);
    game.Tap("FreeCollectableOverlay/Pay");
    game.Wait(1);
    EXPECT_EQ(game.Held(Wood), 40);
    EXPECT_EQ(game.Held(Hard), 40 - price);
}

// What a row's price is held against follows the inventories while the screen is open: a gift taken over it, and goods
// that come from anywhere else.
TEST_F(TradingPost, ThePricesFollowWhatIsHeldWhileTheScreenIsOpen) {
    Hold({{Wood, 1}, {Soft, 20}});
    Open();
    // An amount reads as held/required, and the slots follow the order of the price: wood first,
    // then soft.
    EXPECT_EQ(game.TextOf("TraderOverlay/rope/Trade/Price/Slot1/Amount"), "1/10");
    EXPECT_EQ(game.TextOf("TraderOverlay/seeds/Trade/Price/Slot1/Amount"), "1/2");

    game.Tap("TraderOverlay/Gifts/Take");
    game.Wait(0.5);
    game.Tap("FreeCollectableOverlay/Watch");
    game.WaitUntil([&] { return game.Held(Wood) == 11; }, 30);
    game.Wait(1);
    // 1 wood and the gift of 10 make 11. Both rows that ask for wood must change, not only the one
    // with enough.
    EXPECT_EQ(game.TextOf("TraderOverlay/rope/Trade/Price/Slot1/Amount"), "11/10");
    EXPECT_EQ(game.TextOf("TraderOverlay/seeds/Trade/Price/Slot1/Amount"), "11/2");
    EXPECT_EQ(game.TextOf("TraderOverlay/rope/Trade/Price/Slot2/Amount"), "20/20");
    KeepShot(game, "trading-post-counts.png");

    Hold({{Soft, 5}});
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("TraderOverlay/rope/Trade/Price/Slot2/Amount"), "5/20");
    // A trade started spends the wood, and the other rows show what is left.
    Hold({{Soft, 20}});
    game.Tap("TraderOverlay/rope/Trade/Go");
    game.Wait(0.5);
    ASSERT_EQ(Running().size(), 1u);
    // The rope trade spent 10 of the 11 wood, so the seeds row is back at 1 of 2.
    EXPECT_EQ(game.TextOf("TraderOverlay/seeds/Trade/Price/Slot1/Amount"), "1/2");
}

// Unlocked rows come first, and within each group the expected order goes by the start of the
// range: "open" is listed before "twice" but starts at 5 instead of 0, so it follows. At quest
// index 6 "early" is locked, since its range of 0 to 2 has passed.
TEST(TradeRows, OpenTradesComeFirstAndUsedUpOrOwnedOnesLeaveUnlessRunning) {
    TraderValue twice = *Offer("twice", 0, 9);
    twice.MaxCount = 2;
    TraderValue bow = *Offer("bow", 0, 9);
    bow.Collectable = nullptr;
    bow.Tool = Share(Tool{ToolType::Bow, 1});
    const List<TraderValue> values{Offer("early", 0, 2), Offer("open", 5, 9), Share(twice), Share(bow),
                                   Offer("other", 0, 9, BuildingType::Mine)};
    World::Builder world;
    world.Character = Share(Character{});
    // One of two allowed trades is used, so "twice" still has a row.
    world.Trader = Share(Trader{.TradedIds = {"twice"}});
    EXPECT_THAT(RowsOf(*world.Build(), values, 6), ElementsAre("twice", "bow", "open", "early*"));
    EXPECT_THAT(RowsOf(*world.Build(), values, -1), ElementsAre("early*", "twice*", "bow*", "open*"))
        << "a finished quest line locks every row";

    // Two ids reach the maxCount of 2 and the row goes. The running item set next brings it back,
    // since its reward could not be claimed without a row.
    world.Trader = Share(Trader{.TradedIds = {"twice", "twice"}});
    EXPECT_THAT(RowsOf(*world.Build(), values, 6), ElementsAre("bow", "open", "early*"));
    world.Trader = Share(Trader{.ActiveItems = {Share(TradeItem{.Id = "twice"})}, .TradedIds = {"twice", "twice"}});
    EXPECT_THAT(RowsOf(*world.Build(), values, 6), ElementsAre("twice", "bow", "open", "early*")) << "still running";

    // The character's bow of 3 already covers the offered bow of 1, so that row has nothing left
    // to give.
    Character::Builder archer;
    archer.Tools = {Share(Tool{ToolType::Bow, 3})};
    world.Character = archer.Build();
    EXPECT_THAT(RowsOf(*world.Build(), values, 6), ElementsAre("twice", "open", "early*"));
}

}  // namespace
}  // namespace Borea
