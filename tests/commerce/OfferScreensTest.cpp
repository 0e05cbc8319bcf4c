/*
 * Drives the offer screens in a running game: variants on tabs, the triple offer with its time
 * window, the three days offer with its daily goods, and an offer opened from the shop. A test
 * first fills the store, then starts the game, and opens a screen by a tap or by calling the
 * offers UI service. Results are read from the overlays, the goods held and the user's
 * OffersIndex, which carries the progress of the timed offers across restarts. Products picked on
 * screens opened through Show are only noted in Chosen, while taps in the HUD lead to real
 * purchases.
 */
#include "commerce/CommerceFixture.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/OffersIndexUpdate.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "commerce/offers/screens/ThreeDaysOfferOverlay.h"
#include "commerce/offers/screens/TripleOfferOverlay.h"
#include "commerce/shop/ShopOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/user/Properties.h"
#include "support/Shots.h"
#include "ui/overlays/RewardOverlay.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;
using testing::HasSubstr;

class OfferScreens : public CommerceFixture {
protected:
    void StartWithShop() {
        Start();
        ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true}); });
        Play().Wait(1);
    }

    // The base crate gives 10 wood and each listed side 10 more than the one before, starting at
    // 20. With left and right, right gives 30; with all three, middle gives 30 and right 40. The
    // variants carry no column tag, and their ids are the base id, a dot and the side.
    void SellCrate(const std::vector<std::string>& sides) {
        Sell("crate", "consumable", "wood=10", {"offer", "left"}, "offerType:Resources");
        int amount = 20;
        for (const std::string& side : sides) {
            Sell("crate." + side, "consumable", Format("wood={0}", amount), {"offer"}, "offerType:Resources");
            amount += 10;
        }
    }

    // Sells one bundle and the given number of single packs. Pack i holds i * 100 soft, so pack2
    // adds 200.
    void SellTriple(int singles = 3) {
        Sell("bundle", "consumable", "hard=100 soft=500", {"offer", "triple"}, "offerType:Triple1");
        for (int i = 1; i <= singles; ++i)
            Sell(Format("pack{0}", i), "consumable", Format("soft={0}", i * 100), {"triple"});
    }

    void SellThreeDays(std::vector<std::string> tags = {"offer", "right"}) {
        // The feature lists the goods by day, counted from 0: 5 hard and 7 wood, then 10 hard,
        // then 20 hard and 3 wood. All three days together come to 35 hard and 10 wood. A day is
        // set to 1440 minutes, which is what the clock steps in the tests build on.
        Sell("days", "consumable stock_limit=1", "", tags,
             "offerType:ThreeDays1 0:hard:5,wood:7 1:hard:10 2:hard:20,wood:3");
        Tuning("ThreeDaysOfferDayMinutes") = 1440;
    }

    template <class TOverlay>
    Ref<TOverlay> Open() const {
        // Gives the first open overlay of the wanted type, or an empty Ref, so the result also
        // serves as a yes or no.
        for (const auto& overlay : The<IUiService>().Overlays()) {
            if (const auto found = overlay.As<TOverlay>()) return found;
        }
        return {};
    }

    /// Shows the offer as the HUD would, and keeps what the screen hands over.
    void Show(const std::string& id) {
        // The task ends once the screen is up, and the choice comes later, at a tap on Buy. The
        // callback therefore writes to a member of the fixture and not to a local of this method.
        // It buys nothing.
        const Task<> shown = The<IOffersUiService>().ShowOfferOverlayAsync(
            OfferContext{Listed(id), DisplayType::Entry, The<IWorldService>().LatestInflateUnsafe()},
            [this](const Shared<Product>& product) { Chosen.push_back(product->ProductId); }, {});
        EXPECT_EQ(Finish(shown).Status(), TaskStatus::Succeeded);
        Play().Wait(0.5);
    }

    /// Keeps the picture when a shot folder is set, for looking at.
    void KeepShot(const std::string& name) { Borea::KeepShot(Play(), name); }

    // Fetched anew at each call, so a check made after an update sees the user's present index.
    Shared<OffersIndex> Offers() const { return User()->OffersIndex; }
    DateTime Now() const { return The<IVirtualTimeService>().Current(); }

    std::vector<std::string> Chosen;
};

TEST_F(OfferScreens, VariantsOfAnOfferShareOneScreenOnThreeTabs) {
    const struct {
        std::vector<std::string> Sides;
        std::string SelectedTab, Shown;
    } cases[] = {
        {{"left", "middle", "right"}, "Left", "20"},
        // The base offer stands in for the missing side, and is selected.
        {{"left", "right"}, "Middle", "10"},
    };
    for (const auto& each : cases) {
        // The address tells the first case from the rest, which works because the loop variable is
        // a reference into the array. A game is already running from the second case on and has to
        // end before the store is refilled.
        if (&each != cases) Play().Kill();
        // Without this the crates of the case before would still be on sale, and the missing
        // middle side would not be missing.
        Params["store"]["default"] = Json::array();
        SellCrate(each.Sides);
        StartWithShop();
        Show("crate");
        EXPECT_TRUE(Play().IsVisible("OfferOverlay/Active/" + each.SelectedTab)) << each.SelectedTab;
        EXPECT_EQ(Play().TextOf("OfferOverlay/Cell/Slot1/Amount"), each.Shown);
        EXPECT_EQ(Play().TextOf("OfferOverlay/Tabs/Left/Label"), "$2.50");
        KeepShot("offer-tabs-" + each.SelectedTab + ".png");
    }

    // Goes on with the screen of the last case, which sold left and right; the right crate was the
    // second side and so holds 30 wood. Changing the tab must also report the variant now in view.
    Play().Tap("OfferOverlay/Inactive/Right");
    Play().Wait(0.2);
    EXPECT_EQ(Play().TextOf("OfferOverlay/Cell/Slot1/Amount"), "30");
    EXPECT_TRUE(Play().IsVisible("OfferOverlay/Active/Right"));
    EXPECT_THAT(TakeReports("inAppOffer"), Contains(HasSubstr("crate.right")));

    Play().Tap("OfferOverlay/Cell/Buy");
    Play().Wait(0.5);
    // The screen hands over the variant of the selected tab, not the base crate it was opened
    // with.
    EXPECT_EQ(Chosen.back(), "crate.right");
    EXPECT_FALSE(Open<OfferOverlay>());
}

// The shop sells the crate at the price of one of its tiers: tapped there, the screen opens on that tier.
TEST_F(OfferScreens, VariantsOpenOnTheTierOfThePriceThatWasTapped) {
    SellCrate({"left", "middle", "right"});
    // The base and the middle variant share 4.99, and that match picks the tab. The amount tells
    // the two apart: the base would show 10, the middle variant shows 30.
    PriceAt("crate", 4.99);
    PriceAt("crate.left", 1.99);
    PriceAt("crate.middle", 4.99);
    PriceAt("crate.right", 9.99);
    StartWithShop();
    Show("crate");
    EXPECT_TRUE(Play().IsVisible("OfferOverlay/Active/Middle"));
    EXPECT_EQ(Play().TextOf("OfferOverlay/Tabs/Middle/Label"), "$4.99");
    EXPECT_EQ(Play().TextOf("OfferOverlay/Cell/Slot1/Amount"), "30");
    Play().Tap("OfferOverlay/Cell/Buy");
    Play().Wait(0.5);
    EXPECT_EQ(Chosen.back(), "crate.middle");
}

TEST_F(OfferScreens, AnOfferWithoutVariantsHasNoTabs) {
    SellCrate({});
    // One variant beside the base is not enough for tabs, whichever of the two the screen is
    // opened for.
    Sell("crate.left", "consumable", "wood=20", {"offer"}, "offerType:Resources");
    StartWithShop();
    for (const char* id : {"crate", "crate.left"}) {
        Show(id);
        EXPECT_FALSE(Play().IsVisible("OfferOverlay/Tabs/Left")) << id;
        Play().Tap("OfferOverlay/Frame/Close");
        Play().Wait(0.5);
    }
    // Closing a screen must not count as a choice.
    EXPECT_TRUE(Chosen.empty());
}

TEST_F(OfferScreens, TheTripleOfferNeedsFourProductsAndKeepsToItsWindows) {
    // Two or four singles beside the bundle rule the offer out; it takes exactly three. With a
    // rollback of 24 hours, a window that ended 2 hours ago still blocks the offer and one that
    // ended 25 hours ago does not. The value -1 puts the end one hour ahead, which is a window
    // still open, and the offer is available in it.
    const struct {
        int Singles;
        std::optional<double> EndedHoursAgo;
        bool Available;
    } cases[] = {
        {2, std::nullopt, false}, {3, std::nullopt, true}, {4, std::nullopt, false},
        {3, 2.0, false},          {3, 25.0, true},         {3, -1.0, true},
    };
    for (const auto& each : cases) {
        if (&each != cases) Play().Kill();
        Params["store"]["default"] = Json::array();
        SellTriple(each.Singles);
        Tuning("TripleOfferRollbackHours") = 24;
        Start();
        if (each.EndedHoursAgo) {
            // Counted from the game's own time, so the game has to be started first. Taking away
            // -1 hours gives a moment one hour ahead.
            const DateTime end = Now() - TimeSpan::FromHours(*each.EndedHoursAgo);
            (void)Finish(UpdateOffersIndexAsync(The<IUserService>(),
                                                [&](OffersIndex& offers) { offers.TripleOfferEndAt = end; }));
        }
        EXPECT_EQ(Finish(The<IOffersUiService>().TripleOfferAvailableAsync()).Result(), each.Available)
            << each.Singles << " singles, ended " << each.EndedHoursAgo.value_or(0) << " hours ago";
    }
}

TEST_F(OfferScreens, ShowingTheTripleOfferOpensItsWindowAndBuyingOnePackEndsIt) {
    SellTriple();
    // The rollback is longer than the window, so once a purchase has ended the window the offer
    // has to stay away.
    Tuning("TripleOfferDurationHours") = 24;
    Tuning("TripleOfferRollbackHours") = 48;
    StartWithShop();
    (void)Finish(The<IOffersUiService>().ShowTripleOfferAsync(ShopSourceType::SinkNotEnough));
    Play().Wait(0.5);
    ASSERT_TRUE(Open<TripleOfferOverlay>());
    const DateTime end = Offers()->TripleOfferEndAt;
    // Some time has passed since the window was opened, so a little less than the full 24 hours is
    // left. The check allows a tenth of an hour for that.
    EXPECT_GT(end - Now(), TimeSpan::FromHours(23.9));
    EXPECT_LE(end - Now(), TimeSpan::FromHours(24));
    // The escape is a no-break space, and an ordinary space would not match. It takes exactly four
    // hex digits, so the 1 after it already belongs to the time shown.
    EXPECT_THAT(Play().TextOf("TripleOfferOverlay/Timer"), HasSubstr("Ends in\u00A01d"));
    KeepShot("triple.png");

    // Within the window a second showing leaves it alone.
    Play().Tap("TripleOfferOverlay/Close");
    Play().Wait(1);
    (void)Finish(The<IOffersUiService>().ShowTripleOfferAsync(ShopSourceType::SinkNotEnough));
    EXPECT_EQ(Offers()->TripleOfferEndAt, end);

    // Read before the purchase, so that the 200 soft of pack2 can be told from what the player
    // had.
    const int soft = Held(Soft);
    Play().Tap("TripleOfferOverlay/Cell2/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return Held(Soft) == soft + 200; });
    EXPECT_FALSE(Open<TripleOfferOverlay>());
    EXPECT_THAT(Purchased(), Contains("pack2"));
    // Buying one pack moves the end from about a day ahead to now or earlier. The rollback of 48
    // hours counts from there, so the offer is no longer available.
    EXPECT_LE(Offers()->TripleOfferEndAt, Now());
    EXPECT_FALSE(Finish(The<IOffersUiService>().TripleOfferAvailableAsync()).Result());
    // The source given when the offer was shown has to travel on to the report of the purchase.
    EXPECT_THAT(TakeReports("inAppResult"), Contains(HasSubstr("SinkNotEnough")));
}

// The goods of a day arrive with its progress, before the reward screen, so that quitting there loses nothing.
TEST_F(OfferScreens, TheThreeDaysOfferPaysEachDayOnceAndKeepsItOverAKill) {
    SellThreeDays();
    StartWithShop();
    Play().WaitUntil([&] { return Play().CanTap("HomeHud/RightOffers/ThreeDaysButton"); });
    Play().Tap("HomeHud/RightOffers/ThreeDaysButton");
    Play().Wait(0.5);
    ASSERT_TRUE(Open<ThreeDaysOfferOverlay>());
    KeepShot("three-days-before.png");
    const int hard = Held(Hard);
    const int wood = Held(Wood);
    Play().Tap("ThreeDaysOfferOverlay/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return static_cast<bool>(Open<RewardOverlay>()); });
    // The day with index 0 is paid right at the purchase, and the index of the last reward moves
    // to 0 along with the goods.
    EXPECT_EQ(Held(Hard), hard + 5);
    EXPECT_EQ(Held(Wood), wood + 7);
    EXPECT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0);
    Play().Wait(1.5);
    KeepShot("three-days-day0.png");

    // The game is killed after the first day was paid. At the next start the amounts must be the
    // same: neither lost nor paid a second time.
    Play().Kill();
    Play().Start();
    EXPECT_EQ(Held(Hard), hard + 5);
    EXPECT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0);

    // Two days later both are paid on one screen at the start.
    Play().Clock().Advance(TimeSpan::FromMinutes(2 * 1440 + 1));
    Play().Restart();
    Play().WaitUntil([&] { return static_cast<bool>(Open<RewardOverlay>()); }, 10);
    // The first day gave 5 hard, and the two later ones add 10 and 20. Wood goes from 7 to 10
    // through the 3 of the last day.
    EXPECT_EQ(Held(Hard), hard + 35);
    EXPECT_EQ(Held(Wood), wood + 10);
    EXPECT_TRUE(Offers()->ThreeDaysOffer->Completed);
    Play().Wait(2);
    KeepShot("three-days-days12.png");
    EXPECT_FALSE(Play().IsVisible("HomeHud/RightOffers/ThreeDaysButton"));
}

// In the shop an offer opens the plain offer screen, whatever screen of its own it has elsewhere.
TEST_F(OfferScreens, AnOfferTappedInTheShopOpensThePlainOfferScreen) {
    Sell("gems", "consumable", "hard=100", {"shop", "hard"});
    // The shop tag takes the place of the right column's, so this offer is reached through the
    // shop.
    SellThreeDays({"offer", "shop"});
    StartWithShop();
    Play().Tap("HomeHud/Shop");
    Play().WaitUntil([&] { return Play().IsVisible("ShopOverlay/Cells"); });
    Play().Tap("ShopOverlay/Tabs/Offers");
    Play().Wait(1);
    Ref<ShopOverlay> shop = Open<ShopOverlay>();
    ASSERT_TRUE(shop);
    const Ref<SceneObject> cells = shop->FetchSection(TagType::Offer)->Object()->Find("Cells");
    // The first child is taken by index further down, so an empty section has to stop the test
    // here.
    ASSERT_TRUE(cells && !cells->Children().empty());
    // The path is built from the name the cell has, so the test does not depend on how cells are
    // named.
    Play().Tap("ShopOverlay/" + cells->Children()[0]->Name());
    Play().Wait(0.5);
    EXPECT_FALSE(Open<ThreeDaysOfferOverlay>());
    const Ref<OfferOverlay> offer = Open<OfferOverlay>();
    ASSERT_TRUE(offer);
    KeepShot("shop-offer-of-days.png");
}

// Paying a day needs the world it goes into; a caller without one leaves the day due, to be paid whole later.
TEST_F(OfferScreens, ADayOfTheOfferIsNotMarkedPaidWhereThereIsNoWorldToPayItInto) {
    SellThreeDays();
    StartWithShop();
    Play().WaitUntil([&] { return Play().CanTap("HomeHud/RightOffers/ThreeDaysButton"); });
    Play().Tap("HomeHud/RightOffers/ThreeDaysButton");
    Play().Wait(0.5);
    ASSERT_TRUE(Open<ThreeDaysOfferOverlay>());
    Play().Tap("ThreeDaysOfferOverlay/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return static_cast<bool>(Open<RewardOverlay>()); });
    // The steps below concern the second day, so they make sense only if the first one is already
    // paid.
    ASSERT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0);
    // The hand-out of the first day ends with its reward screen, and the offer's screen would pay the next day itself.
    The<IUiService>().CloseAsync(Open<RewardOverlay>()).Forget();
    Play().WaitUntil([&] { return !Open<RewardOverlay>(); });
    // The offer's screen may have gone by itself after the purchase, so it is closed only if it is
    // still there.
    if (Open<ThreeDaysOfferOverlay>()) The<IUiService>().CloseAsync(Open<ThreeDaysOfferOverlay>()).Forget();
    Play().WaitUntil([&] { return !Open<ThreeDaysOfferOverlay>(); });
    Play().Wait(0.5);
    // Taken after the first day's 5 hard arrived, so any later difference comes from the second
    // day.
    const int hard = Held(Hard);

    Play().Clock().Advance(TimeSpan::FromMinutes(1440 + 1));
    Play().Wait(0.5);
    ASSERT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0) << "nothing pays a day by itself meanwhile";
    // No world is passed. The call has to end normally all the same, with the day's index and the
    // goods left as they were.
    const Task<> unpaid = The<IOffersUiService>().TryGiveThreeDaysOfferRewardAsync(nullptr);
    Play().Wait(1);
    EXPECT_EQ(unpaid.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0) << "a day marked paid with nothing handed over";
    EXPECT_EQ(Held(Hard), hard);

    // The task is kept but not waited for, as a hand-out ends with its reward screen and nothing
    // closes that here. The index moving to 1 shows that the day was paid.
    const Task<> paid =
        The<IOffersUiService>().TryGiveThreeDaysOfferRewardAsync(The<IWorldService>().LatestInflateUnsafe());
    Play().WaitUntil([&] { return Offers()->ThreeDaysOffer->LastRewardIndex == 1; });
    EXPECT_EQ(Held(Hard), hard + 10);
}

// While the offer is missing from the store the goods of its days are not known: a day that falls due then stays due,
// and is paid once the offer is back.
TEST_F(OfferScreens, ADayOfTheOfferStaysDueWhileTheOfferIsNotInTheStore) {
    SellThreeDays();
    StartWithShop();
    Play().WaitUntil([&] { return Play().CanTap("HomeHud/RightOffers/ThreeDaysButton"); });
    Play().Tap("HomeHud/RightOffers/ThreeDaysButton");
    Play().Wait(0.5);
    Play().Tap("ThreeDaysOfferOverlay/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return static_cast<bool>(Open<RewardOverlay>()); });
    ASSERT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0);
    const int hard = Held(Hard);

    // Keeps the listing, so that the very same offer can be put back after a start with an empty
    // store.
    const Json store = Params["store"]["default"];
    Params["store"]["default"] = Json::array();
    Play().Clock().Advance(TimeSpan::FromMinutes(1440 + 1));
    Relaunch();
    // Leaves time for a hand-out to happen, since the checks below are about something that must
    // not come.
    Play().Wait(3);
    EXPECT_FALSE(Open<RewardOverlay>());
    EXPECT_EQ(Offers()->ThreeDaysOffer->LastRewardIndex, 0) << "a day marked paid with nothing handed over";
    EXPECT_EQ(Held(Hard), hard);

    Params["store"]["default"] = store;
    Relaunch();
    // The day that fell due in the meantime is paid at the first start with the offer back: 10
    // hard, the goods of index 1, and the first day is not paid again.
    Play().WaitUntil([&] { return Offers()->ThreeDaysOffer->LastRewardIndex == 1; }, 10);
    EXPECT_EQ(Held(Hard), hard + 10);
}

}  // namespace
}  // namespace Borea
