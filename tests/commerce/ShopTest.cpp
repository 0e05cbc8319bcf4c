/*
 * Plays the shop as a player does: opens it from the HUD, taps cells, answers the payment sheet,
 * the confirmation or the advert, and compares the screen with what is held and recorded. The
 * fixture sells a catalogue whose tags decide the sections, and StartWithShop switches the shop on
 * once the game runs. OpenFromHud has to come before Overlay's sections or cells are used, and
 * cells are fetched again after a purchase to read their new state. The last two tests put a
 * paging section of their own into the open shop and drive its layout directly.
 */
#include "commerce/CommerceFixture.h"
#include "commerce/shop/HorizontalPagingLayout.h"
#include "commerce/shop/ShopConfirmOverlay.h"
#include "commerce/shop/ShopOverlay.h"
#include "commerce/shop/ShopSectionCell.h"
#include "commerce/shop/ShopSectionView.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/PointerTarget.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/settings/ISettingsService.h"
#include "framework/velora/IVeloraService.h"
#include "inspection/ScreenRects.h"
#include "model/user/Properties.h"
#include "presentation/catalogues/AssetCatalogue.h"
#include "support/Shots.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Shop : public CommerceFixture {
protected:
    // The order of selling sets the index within a section: coins are 0 and gift is 1 in Soft. A
    // product that a test adds to Tickets comes after the one here, at 1.
    Shop() {
        Sell("gems", "consumable", "hard=100", {"shop", "hard"});
        Sell("coins", "hard_value=30", "soft=500", {"shop", "soft"});
        Sell("gift", "free rollback_hours=2", "soft=50", {"shop", "soft"});
        Sell("tickets", "soft_value=40", "ticket=3", {"shop", "tickets"});
        Sell("potion", "hard_value=10", "potionspeed=1", {"shop", "booster"});
        Sell("fossils", "hard_value=20", "fossil=2", {"shop", "collections"});
        Sell("quiet", "non_consumable stock_limit=1", "noAds", {"ads"});
        Sell("quieter", "non_consumable stock_limit=1", "noAds hard=100", {"ads", "offer"});
    }

    // The switch lies in the player's data, so it can be set only after Start. The whole
    // ParamsIndex is replaced, which leaves every other parameter at its default.
    void StartWithShop() {
        Start();
        ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true}); });
        Play().Wait(0.5);
    }

    // Waits for the cells and not just the overlay, then a second more for the list to scroll to
    // its section. With the store down no cells appear, so a test of that case has to tap the HUD
    // itself.
    void OpenFromHud(const std::string& button) {
        Play().Tap("HomeHud/" + button);
        Play().WaitUntil([&] { return Play().IsVisible("ShopOverlay/Cells"); });
        Play().Wait(1);
    }

    // Gives an empty Ref while the shop is closed. Cell uses the result unchecked, so the shop
    // must be open by then.
    Ref<ShopOverlay> Overlay() const {
        for (const auto& overlay : The<IUiService>().Overlays()) {
            if (const auto shop = overlay.As<ShopOverlay>()) return shop;
        }
        return {};
    }

    // Null for a section of another kind and for an index past the last cell; CellOf relies on the
    // latter to end its loop.
    Ref<ShopSectionCell> Cell(TagType tag, int index = 0) const {
        const auto section = Overlay()->FetchSection(tag).As<ShopSectionView>();
        return section && index < static_cast<int>(section->Cells().size()) ? section->Cells()[index] : nullptr;
    }

    /// The cell of the product, among those of the section; none while it is not shown there.
    Ref<ShopSectionCell> CellOf(TagType tag, std::string_view product) const {
        for (int index = 0; Cell(tag, index); ++index) {
            if (Cell(tag, index)->Owner().Name() == product) return Cell(tag, index);
        }
        return nullptr;
    }

    // A missing child and a hidden one both read as "", so comparing with "" checks that nothing
    // is shown. The cell itself must not be null.
    std::string TextIn(const Ref<ShopSectionCell>& cell, std::string_view child) const {
        const Ref<SceneObject> object = cell->Owner().Find(child);
        return object && object->ActiveInHierarchy() ? std::string(object->GetComponent<Text>()->Shown()) : "";
    }

    // Finds the cell on screen by its object's name, which is the product's id, and scrolls first
    // because a cell further down the list cannot be tapped.
    void TapCell(const Ref<ShopSectionCell>& cell) {
        const std::string path = "ShopOverlay/" + cell->Owner().Name();
        Play().ScrollTo(path);
        Play().Tap(path);
        Play().Wait(0.5);
    }

    // Restarts with exactly these two currencies, so Soft is 0 whatever went before. The shop has
    // to be switched on again after the restart.
    void SetHard(int amount) {
        Play().RestartWith([&](World::Builder& world) {
            world.Collectables = List<Collectable>{Collectable::Of(Hard, amount), Collectable::Of(Soft, 0)};
        });
        ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true}); });
        Play().Wait(0.5);
    }
};

}  // namespace

TEST_F(Shop, TheGemsCounterOpensTheGemPacksAndTheFirstOneIsDoubled) {
    StartWithShop();
    OpenFromHud("Gems");
    const auto cell = Cell(TagType::Hard);
    ASSERT_TRUE(cell);
    // Before the first purchase the plain amount is struck out beside the doubled one.
    EXPECT_EQ(TextIn(cell, "Struck"), "100");
    EXPECT_EQ(TextIn(cell, "Title"), "200");
    EXPECT_THAT(Play().TextFaults(), IsEmpty());
    // Its top rests just below the top of the list, with the sections before it scrolled away.
    const float top =
        Overlay()->FetchSection(TagType::Hard)->Object()->GetComponent<RectTransform>()->WorldRect().Max().Y;
    const float listTop = Play().FindFirst("ShopOverlay/List")->GetComponent<RectTransform>()->WorldRect().Max().Y;
    EXPECT_LT(top, listTop);
    // The upper bound alone would also pass for a section scrolled far off, so this allows a gap
    // of at most 60.
    EXPECT_GT(top, listTop - 60);

    const int before = Held(Hard);
    TapCell(cell);
    Answer("Buy");
    Play().WaitUntil([&] { return Held(Hard) == before + 200; });
    Play().Wait(2);
    EXPECT_FALSE(Play().IsVisible("BlockingLoadingOverlay"));
    // The doubling is used up, so the cell now shows the plain 100 and nothing struck out.
    const auto after = Cell(TagType::Hard);
    EXPECT_EQ(TextIn(after, "Struck"), "");
    EXPECT_EQ(TextIn(after, "Title"), "100");

    Relaunch();
    Play().Wait(1);
    // The relaunch must neither lose the 200 nor grant them again.
    EXPECT_EQ(Held(Hard), before + 200);
    EXPECT_THAT(Purchased(), ElementsAre("gems"));
}

TEST_F(Shop, OpenedBeforeTheStoreHasStartedItFillsItselfOnceTheStoreIsUp) {
    Script.ServicesFail = true;
    Start({"the online services cannot be reached"});
    ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true}); });
    Play().Wait(0.5);
    // Tapped directly because OpenFromHud would wait for cells that cannot appear yet.
    Play().Tap("HomeHud/Gems");
    Play().Wait(1);
    EXPECT_TRUE(Play().IsVisible("ShopOverlay/NotAvailable"));
    EXPECT_FALSE(Play().IsVisible("ShopOverlay/Cells"));
    EXPECT_THAT(Play().TextFaults(), IsEmpty());

    // The next call into the store starts it again, and this time it comes up.
    Play().App().Instance<PurchasingScript>() = {};
    // Listing a product is that call; the open shop is not touched and has to notice by itself.
    EXPECT_TRUE(Listed("gems"));
    Play().Wait(1);
    EXPECT_FALSE(Play().IsVisible("ShopOverlay/NotAvailable"));
    const auto cell = Cell(TagType::Hard);
    ASSERT_TRUE(cell);
    EXPECT_EQ(TextIn(cell, "Title"), "200");
    // The shop still scrolls to the section it was opened for.
    const float top =
        Overlay()->FetchSection(TagType::Hard)->Object()->GetComponent<RectTransform>()->WorldRect().Max().Y;
    const float listTop = Play().FindFirst("ShopOverlay/List")->GetComponent<RectTransform>()->WorldRect().Max().Y;
    EXPECT_LT(top, listTop);
    EXPECT_GT(top, listTop - 60);
}

// The badge reads the rate as the offers' badges do, in single precision, and the last rate given wins.
TEST_F(Shop, AProfitBadgeShowsTheLastRateCutTowardZero) {
    Sell("bag", "hard_value=5", "ticket=9", {"shop", "tickets"});
    // The product just sold is the last in the list, so back() reaches it. This must happen before
    // the game starts.
    Params["store"]["default"].back()["features"] =
        Json::array({{{"type", "profit_rate"}, {"value", "0.1"}}, {{"type", "profit_rate"}, {"value", "0.53"}}});
    StartWithShop();
    OpenFromHud("Shop");
    const auto bag = Cell(TagType::Tickets, 1);
    ASSERT_TRUE(bag);
    // In single precision 0.53 is about 0.52999997; times 100 that stays just under 53, and
    // cutting gives 52 where rounding would give 53. The 0.1 given first has no effect.
    EXPECT_EQ(TextIn(bag, "Profit/Label"), "+52% more");
    EXPECT_EQ(TextIn(Cell(TagType::Tickets), "Profit/Label"), "");
}

// The player's cancel is a choice, not an error: it is reported to analytics and logged as an error nowhere. Escape
// cancels the payment sheet as its button does, and only the sheet.
TEST_F(Shop, ACancelledPackGrantsNothingAndSaysSo) {
    StartWithShop();
    OpenFromHud("Gems");
    const int before = Held(Hard);
    for (const bool byBackKey : {false, true}) {
        // Empties the reports, so that the check at the end of the round cannot pass on the
        // previous round's cancel.
        TakeReports();
        TapCell(Cell(TagType::Hard));
        if (byBackKey) {
            Play().Wait(0.5);
            // Makes sure the sheet is up before the key is pressed, as the key is meant for the
            // sheet and not for the shop beneath.
            ASSERT_TRUE(Play().IsVisible("PaymentSheet/Cancel"));
            Play().PressKey(Engine::Key::Escape);
        } else {
            Answer("Cancel");
        }
        Play().Wait(1);
        EXPECT_FALSE(Play().IsVisible("PaymentSheet")) << byBackKey;
        EXPECT_FALSE(Play().IsVisible("BlockingLoadingOverlay")) << byBackKey;
        EXPECT_TRUE(Play().IsVisible("ShopOverlay")) << "the shop stays open under the sheet";
        EXPECT_EQ(Held(Hard), before);
        EXPECT_THAT(Purchased(), IsEmpty());
        EXPECT_THAT(TakeReports("inAppResult"), Contains(HasSubstr("UserCancelled")));
    }
}

// A payment that the store declines grants nothing and tells the player that nothing was bought, where a cancel is told
// nothing.
TEST_F(Shop, ADeclinedPaymentGrantsNothingAndTellsThePlayer) {
    StartWithShop();
    // Two separate errors are logged for the one refusal, and both have to be announced before it
    // happens.
    Play().ExpectError("[Store]: Purchase failed.");
    Play().ExpectError("PurchaseException: unknown reason");
    OpenFromHud("Gems");
    const int before = Held(Hard);
    // The script is changed once the shop is open; the sheet still appears, and the refusal
    // follows the tap on Buy.
    Play().App().Instance<PurchasingScript>().PurchaseFailure = PurchaseFailureCode::PaymentDeclined;
    TapCell(Cell(TagType::Hard));
    Answer("Buy");
    Play().Wait(1);
    EXPECT_EQ(Held(Hard), before);
    EXPECT_THAT(Purchased(), IsEmpty());
    EXPECT_FALSE(Play().IsVisible("BlockingLoadingOverlay"));
    EXPECT_EQ(Play().TextOf("FailureNoticeOverlay/Title"), "Not bought");
    Play().Tap("FailureNoticeOverlay/Ok");
    Play().Wait(1);
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    EXPECT_TRUE(Play().IsVisible("ShopOverlay"));
}

// An advert closed before its end is the player's choice as a cancel is: it grants nothing, and is logged as an error
// nowhere (the game fails the test at any error that it does not expect).
TEST_F(Shop, AnAdvertClosedBeforeItsEndGrantsNothingAndIsNoError) {
    Sell("film", "ads", "soft=300", {"shop", "soft"});
    StartWithShop();
    OpenFromHud("Coins");
    const int before = Held(Soft);
    // Looked up by name, so the test does not depend on how many products share the section.
    const Ref<ShopSectionCell> film = CellOf(TagType::Soft, "film");
    ASSERT_TRUE(film);
    TapCell(film);
    // Gives the advert time to start, so that there is one to close.
    Play().Wait(1);
    Play().CloseAdvert();
    Play().Wait(1);
    EXPECT_EQ(Held(Soft), before);
    EXPECT_FALSE(Play().IsVisible("BlockingLoadingOverlay"));
    EXPECT_TRUE(Play().IsVisible("ShopOverlay"));
    EXPECT_THAT(Purchased(), IsEmpty());
}

// A tap that reaches a product paid with an advert while none is ready, as while another plays, buys nothing, spends
// nothing and starts no wait for the next one: the player is told that no advert is ready yet, and the cell still
// offers the product, which a tap buys once an advert is ready.
TEST_F(Shop, AnAdvertThatIsNotReadyIsToldAndNothingIsBought) {
    Sell("film", "ads=ad_rewarded_add_soft rollback_minutes=30", "soft=300", {"shop", "soft"});
    StartWithShop();
    OpenFromHud("Coins");
    const int before = Held(Soft);
    // Fetched anew at each use, since the cell is looked at before, during and after the other
    // advert.
    const auto film = [&] { return CellOf(TagType::Soft, "film"); };
    ASSERT_TRUE(film());
    ASSERT_TRUE(film()->Owner().Find("Cost")->ActiveInHierarchy()) << "an advert is ready as the shop opens";

    // Rewarded adverts share their readiness: while this one plays, the placement that film needs
    // is not available either. The task is kept so that it can be finished further down.
    const Task<bool> other = The<IAdsService>().RewardedAsync(SkipTimeReward{});
    ASSERT_FALSE(The<IAdsService>().Available(AddSoftReward{}));
    const Ref<PointerTarget> tap = film()->ActionButton()->Owner().GetComponent<Button>();
    // The click goes straight to the button, past whatever covers the screen while the other
    // advert plays.
    tap->OnClick({});
    Play().Wait(1);
    EXPECT_EQ(Held(Soft), before);
    EXPECT_THAT(Purchased(), IsEmpty());
    EXPECT_FALSE(Play().IsVisible("BlockingLoadingOverlay"));
    EXPECT_EQ(Play().TextOf("FailureNoticeOverlay/Title"), "No advert yet");
    EXPECT_THAT(Play().TextOf("FailureNoticeOverlay/Message"), HasSubstr("nothing has been spent"));

    // The other advert has to be over before the notice is dismissed and the product is tried
    // again.
    Play().CloseAdvert();
    Finish(other).Forget();
    KeepShot(Play(), "shop-no-advert-yet");
    Play().Tap("FailureNoticeOverlay/Ok");
    Play().Wait(1);
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    ASSERT_TRUE(film()->Owner().Find("Cost")->ActiveInHierarchy()) << "the cell still offers it";

    TapCell(film());
    // The advert now runs to its end before the 300 are granted, hence the limit of its own.
    Play().WaitUntil([&] { return Held(Soft) == before + 300; }, 10);
    EXPECT_THAT(Purchased(), ElementsAre("film"));
}

// An advert that fails to play, as the developers' switch makes it, grants nothing and tells the player so.
TEST_F(Shop, AnAdvertThatFailsToPlayIsToldAndNothingIsBought) {
    Sell("film", "ads=ad_rewarded_add_soft", "soft=300", {"shop", "soft"});
    StartWithShop();
    Play().ExpectError("forced failure");
    // Switched after the start and before the shop opens; the cell can still be tapped, and the
    // failure comes only when the advert should play.
    The<ISettingsService>().SetAds(AdsType::Failure);
    OpenFromHud("Coins");
    const int before = Held(Soft);
    Play().ScrollTo("ShopOverlay/film");
    Play().Tap("ShopOverlay/film");
    Play().Wait(1);
    EXPECT_EQ(Play().TextOf("FailureNoticeOverlay/Title"), "The advert did not play");
    EXPECT_EQ(Held(Soft), before);
    EXPECT_THAT(Purchased(), IsEmpty());
}

// The second tap of a quick double tap on a product paid with an advert can come before the waiting screen covers it:
// it is the same purchase, which plays one advert and gives once, and no error and no notice come of it.
TEST_F(Shop, ADoubleTapOnAnAdvertBuysOnce) {
    Sell("film", "ads=ad_rewarded_add_soft rollback_minutes=30", "soft=300", {"shop", "soft"});
    StartWithShop();
    OpenFromHud("Coins");
    const int before = Held(Soft);
    const Ref<ShopSectionCell> film = CellOf(TagType::Soft, "film");
    ASSERT_TRUE(film);
    Play().ScrollTo("ShopOverlay/film");
    Play().Wait(1);
    // The point is found once, before either tap. Looking for it again after the first tap could
    // fail, because the cell may be covered by then.
    const std::optional<Vector2> at = Engine::HitTest{}.FindReachablePoint(RectTransform::Of(film->Owner()));
    ASSERT_TRUE(at);
    Play().TapAt(*at);
    // No wait comes between the two taps, so the second arrives while the first purchase is only
    // beginning.
    Play().TapAt(*at);
    Play().Wait(0.5);
    EXPECT_TRUE(Play().IsVisible("CloseAdvert"));
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    Play().WaitUntil([&] { return Held(Soft) == before + 300; }, 10);
    // The wait above ends as soon as 300 has arrived; this further second gives a second grant the
    // time to show up before the amount is compared again.
    Play().Wait(1);
    EXPECT_EQ(Held(Soft), before + 300);
    EXPECT_THAT(Purchased(), ElementsAre("film"));
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
}

TEST_F(Shop, APriceInCurrencyIsConfirmedAndTooLittleChangesNothing) {
    StartWithShop();
    // The exact price and one less: with 30 the purchase leaves 0 Hard and brings 500 Soft, with
    // 29 both amounts stay as they were.
    for (const int held : {30, 29}) {
        // Each round restarts the game, so the second is not affected by what the first one
        // bought.
        SetHard(held);
        OpenFromHud("Coins");
        TapCell(Cell(TagType::Soft, 0));
        ASSERT_TRUE(Play().IsVisible("ShopConfirmOverlay"));
        EXPECT_EQ(Play().TextOf("ShopConfirmOverlay/Price"), "30");
        const Color price = Play().FindFirst("ShopConfirmOverlay/Price")->GetComponent<Text>()->Color();
        // The price takes this colour only when the player holds too little; at exactly 30 it must
        // not.
        EXPECT_EQ(price == ShopConfirmOverlay::NotEnoughColor, held < 30);
        // Confirm can be tapped in both rounds, and it closes the window even when the price
        // cannot be paid.
        Play().Tap("ShopConfirmOverlay/Confirm");
        Play().Wait(2);
        EXPECT_FALSE(Play().IsVisible("ShopConfirmOverlay"));
        EXPECT_EQ(Held(Hard), held < 30 ? held : 0);
        EXPECT_EQ(Held(Soft), held < 30 ? 0 : 500);
        Play().Tap("ShopOverlay/Close");
        Play().Wait(0.5);
    }
}

TEST_F(Shop, AFreeGiftLocksUntilItsRollbackEndsEvenAcrossARestart) {
    StartWithShop();
    OpenFromHud("Coins");
    const int before = Held(Soft);
    // Index 1 is gift, sold after coins.
    TapCell(Cell(TagType::Soft, 1));
    Play().WaitUntil([&] { return Held(Soft) == before + 50; });
    Play().Wait(1);
    auto gift = Cell(TagType::Soft, 1);
    EXPECT_TRUE(gift->Locked());
    EXPECT_NE(TextIn(gift, "Lock/Timer/Label"), "");
    // A tap on the locked cell must change nothing, so the balance stays at one gift.
    TapCell(gift);
    EXPECT_EQ(Held(Soft), before + 50);

    Play().Restart();
    ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true}); });
    Play().Wait(0.5);
    OpenFromHud("Coins");
    // The lock is still there after the restart, so it does not live in the cell alone.
    EXPECT_TRUE(Cell(TagType::Soft, 1)->Locked());
    // The full two hours are added to the time already played since the gift was taken, so the
    // rollback is certainly over.
    Play().Clock().Advance(TimeSpan::FromHours(2));
    Play().Wait(2);
    gift = Cell(TagType::Soft, 1);
    ASSERT_TRUE(gift);
    EXPECT_FALSE(gift->Locked());
    EXPECT_EQ(TextIn(gift, "Cost/Label"), "Free");
}

TEST_F(Shop, NoAdvertsLeavesTheShopOnceBoughtAndStaysBought) {
    // Without the delay the banner shows at once, which proves that it was there before the
    // purchase took it away.
    Tuning("DelayBannerAfterSeconds") = 0;
    StartWithShop();
    EXPECT_TRUE(Play().IsVisible("Banner"));
    OpenFromHud("Gems");
    EXPECT_TRUE(Overlay()->FetchSection(TagType::Ads)->Type() == TagType::Ads);
    // Plain sells quiet and not quieter, as the list of purchases confirms after the relaunch.
    Play().ScrollTo("ShopOverlay/AdsSection/Plain/Buy");
    Play().Tap("ShopOverlay/AdsSection/Plain/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return The<IVeloraService>().PremiumEnabled(); });
    Play().Wait(1);
    // Asked for a section that is gone, FetchSection gives another one instead of null, so its
    // type is what tells.
    EXPECT_NE(Overlay()->FetchSection(TagType::Ads)->Type(), TagType::Ads);

    Relaunch();
    Play().Wait(1);
    EXPECT_TRUE(The<IVeloraService>().PremiumEnabled());
    EXPECT_THAT(Purchased(), ElementsAre("quiet"));
    EXPECT_FALSE(Play().IsVisible("Banner"));
    auto& ads = The<IAdsService>();
    EXPECT_FALSE(ads.Available(InterstitialTradeComplete{})) << "closing the trading post plays none";
    EXPECT_TRUE(ads.Available(SkipTimeReward{})) << "rewarded adverts still play";
}

TEST_F(Shop, ItsSectionsFollowTheCatalogueAndTheOffersTabHidesWithoutOffers) {
    Tuning("ShopOffersSwapSeconds") = 0;
    StartWithShop();
    OpenFromHud("Shop");
    std::vector<std::string> sections;
    // Asked with Hard, Sections lists the whole ordinary tab and not just the gem packs.
    for (const auto& section : Overlay()->Sections(TagType::Hard)) sections.push_back(section->Object()->Name());
    // The order is the shop's own and not that of the sales: the adverts section leads although
    // its products were sold last.
    EXPECT_THAT(sections, ElementsAre("AdsSection", "HardSection", "SoftSection", "TicketsSection", "BoosterSection",
                                      "CollectionsSection"));
    // Quieter carries the offer tag beside ads, yet that alone makes no offers section.
    EXPECT_THAT(Overlay()->Sections(TagType::Offer), IsEmpty());
    EXPECT_FALSE(Play().IsVisible("ShopOverlay/Tabs/Offers"));
    EXPECT_FALSE(Overlay()->OffersTabSelected());
    Play().ScrollTo("ShopOverlay/BoosterSection/Description");
    EXPECT_THAT(Play().TextOf("ShopOverlay/BoosterSection/Description"), HasSubstr("faster for"));
    Play().ScrollTo("ShopOverlay/CollectionsSection/Description");
    EXPECT_NE(Play().TextOf("ShopOverlay/CollectionsSection/Description"), "");
    // Each product shows the shop's own picture of its amount.
    const Ref<SceneObject> fossils = Cell(TagType::Collections)->Owner().Find("Picture/Item");
    ASSERT_TRUE(fossils);
    EXPECT_EQ(fossils->GetComponent<Image>()->Sprite().Name(), "shop/Fossil-0");
    KeepShot(Play(), "shop-collections.png");
    EXPECT_FALSE(Play().IsVisible("ShopOverlay/SoftSection/Description"));
    EXPECT_THAT(Play().TextFaults(), IsEmpty());
}

TEST_F(Shop, PagesTurnByThemselvesInTurnAndASwipeMovesOneAndWaitsAFullInterval) {
    StartWithShop();
    OpenFromHud("Shop");
    // A section built here from the template has only the pages that the test gives it, whatever
    // the catalogue holds.
    const Ref<SceneObject> section = AssetCatalogue::Current()
                                         .FindTemplate("Shop/PagingSection")
                                         .Instantiate(Overlay()->FetchSection(TagType::Hard)->Object());
    const Ref<HorizontalPagingLayout> pages = section->GetComponentInChildren<HorizontalPagingLayout>();
    const Ref<SceneObject> row = section->Find("Pages/Row");
    // Rendering an empty row must work too, and gives no dots.
    pages->Render(TimeSpan::FromSeconds(2));
    EXPECT_EQ(section->Find("Dots")->ChildCount(), 0);

    for (int page = 0; page < 3; ++page) AssetCatalogue::Current().FindTemplate("Shop/Cell").Instantiate(row);
    // Pages added later are counted only when rendered again, and this render also starts the
    // two-second interval.
    pages->Render(TimeSpan::FromSeconds(2));
    EXPECT_EQ(section->Find("Dots")->ChildCount(), 3);
    // Moves the samples to the middle of each interval. They fall at 1, 3, 5 and 7 seconds and the
    // turns at about 2, 4 and 6, so the pages read 0, 1, 2 and then 0 again.
    Play().Wait(1);
    std::vector<int> seen{pages->CurrentPage()};
    for (int turn = 0; turn < 3; ++turn) {
        Play().Wait(2);
        seen.push_back(pages->CurrentPage());
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 0));

    const float width = static_cast<float>(Play().App().Instance<Screen>().Width());
    // A drag over a twentieth of the screen is too short to turn the page.
    pages->OnDragEnded(0, width / 20);
    EXPECT_EQ(pages->CurrentPage(), 0);
    Play().Wait(0.5);
    // A drag from the right edge to the left moves one page forward.
    pages->OnDragEnded(width, 0);
    EXPECT_EQ(pages->CurrentPage(), 1);
    // The turn that was due before the swipe would have come about half a second into this wait.
    // Staying on page 1 shows that the swipe started the interval again.
    Play().Wait(1.5);
    EXPECT_EQ(pages->CurrentPage(), 1);
    // Together 2.1 seconds since the swipe, just past a full interval.
    Play().Wait(0.6);
    EXPECT_EQ(pages->CurrentPage(), 2);

    // A zero interval stops the turning: rendering goes back to the first page, and five seconds
    // later it is still there.
    pages->Render(TimeSpan{});
    Play().Wait(5);
    EXPECT_EQ(pages->CurrentPage(), 0);
}

TEST_F(Shop, EachPageStandsInTheMiddleOfTheScreenAtEverySize) {
    StartWithShop();
    Screen& screen = Play().App().Instance<Screen>();
    // Three sizes share the proportions 9:16; the other two are a narrower and a wider screen,
    // where a width fixed for 9:16 would put the pages off centre.
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{720, 1280}, PixelSize{1080, 1920}, PixelSize{480, 1120},
                                 PixelSize{768, 1024}}) {
        // The size changes while the shop is closed, so the shop is opened and laid out at the new
        // size.
        screen.SetSize(size);
        Play().Wait(0.3);
        OpenFromHud("Shop");
        const Ref<SceneObject> section = AssetCatalogue::Current()
                                             .FindTemplate("Shop/PagingSection")
                                             .Instantiate(Overlay()->FetchSection(TagType::Hard)->Object());
        const Ref<HorizontalPagingLayout> pages = section->GetComponentInChildren<HorizontalPagingLayout>();
        const Ref<SceneObject> row = section->Find("Pages/Row");
        for (int page = 0; page < 2; ++page) AssetCatalogue::Current().FindTemplate("Shop/Cell").Instantiate(row);
        // Gives the new cells a frame before the pages are rendered.
        Play().Step();
        // With a zero interval no page turns by itself, so only Next below moves them and each
        // page can be measured at rest.
        pages->Render(TimeSpan{});
        for (int page = 0; page < 2; ++page) {
            // Leaves time for the slide to the page to finish before it is measured.
            Play().Wait(0.6);
            const auto shown = ScreenRectOf(*row->Child(page).GetComponent<Image>());
            ASSERT_TRUE(shown) << size.Width << "x" << size.Height;
            // Allows one pixel either way: at 540 wide the middle of each page has to lie between
            // 269 and 271.
            EXPECT_NEAR(shown->Center().X, size.Width / 2.f, 1)
                << "page " << page + 1 << " at " << size.Width << "x" << size.Height;
            pages->Next();
        }
        // Closed at the end of each round, so that OpenFromHud can reach the HUD button again at
        // the next size.
        Play().Tap("ShopOverlay/Close");
        Play().Wait(0.5);
    }
}

}  // namespace Borea
