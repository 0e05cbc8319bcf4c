/*
 * Plays the offer buttons of the home HUD and of the expedition HUD in a running game and checks
 * which screens, reports and purchases follow a tap. The fixture puts a crate and a supper up for
 * sale before the game starts, and OpenTheShop then changes the user so that the shop, and if
 * asked the entry offers, are enabled. Showing looks for an OfferOverlay among the open overlays;
 * the tests wait on it after a tap or a restart and read it again to see that a series has ended.
 */
#include "character/CharacterBehaviour.h"
#include "commerce/CommerceFixture.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "engine/scene/Scene.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "framework/overlays/IUiService.h"
#include "model/user/Properties.h"
#include "support/Shots.h"

namespace Borea {
namespace {

using testing::Contains;
using testing::HasSubstr;

class HudOffers : public CommerceFixture {
protected:
    HudOffers() {
        // The crate goes to the left column and the supper to the right one. Both are tagged as
        // entry offers too, which gives the entry series two candidates.
        Sell("crate", "consumable", "wood=10", {"offer", "left", "entry"}, "offerType:Resources");
        Sell("supper", "consumable", "meat=4", {"offer", "right", "entry"}, "offerType:Food1");
    }

    void OpenTheShop(bool entryOffers = false) {
        ChangeUser([=](Properties& user) {
            user.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true, .EntryOffersEnabled = entryOffers});
        });
        Play().Wait(1);
    }

    bool Showing() const {
        // The overlay's type is a template parameter of the lambda, so the keyword "template" is
        // needed before As for the call to parse.
        return Any(The<IUiService>().Overlays(),
                   [](const auto& overlay) { return overlay.template As<OfferOverlay>(); });
    }

    // The qualified name is needed: inside the class a plain KeepShot would find this one-argument
    // method and hide the free function.
    void KeepShot(const std::string& name) { Borea::KeepShot(Play(), name); }
};

TEST_F(HudOffers, TheColumnsOpenTheirOffersAndBothReportTheLeftColumn) {
    Start();
    Play().Wait(1);
    // Until the shop is enabled the left column stays hidden, while the right one already has its
    // button.
    EXPECT_FALSE(Play().IsVisible("HomeHud/LeftOffers/Button"));
    EXPECT_TRUE(Play().IsVisible("HomeHud/RightOffers/Button"));

    OpenTheShop();
    ASSERT_TRUE(Play().CanTap("HomeHud/LeftOffers/Button"));
    KeepShot("hud-columns.png");
    // Takes away what was reported so far, so that the check after the purchase looks at reports
    // of this tap.
    TakeReports();
    Play().Tap("HomeHud/RightOffers/Button");
    Play().WaitUntil([&] { return Showing(); }, 5);
    Play().Tap("OfferOverlay/Cell/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return Purchased().size() == 1; });
    // Both parts must stand in the same report. The supper was tapped in the right column, and the
    // attempt is still expected to name LeftOffer.
    EXPECT_THAT(TakeReports("inAppAttempt"), Contains(AllOf(HasSubstr("supper"), HasSubstr("LeftOffer"))));
    // The columns are built anew after the purchase, and their taps still lead somewhere.
    Play().Wait(1);
    Play().Tap("HomeHud/RightOffers/Button");
    Play().WaitUntil([&] { return Showing(); }, 5);
}

TEST_F(HudOffers, EntryOffersComeOneAfterAnotherUntilOneIsBought) {
    // With no sessions to sit out and no delay, the series may come at the very next start; its
    // limit of two equals the number of entry offers on sale.
    Tuning("EntryOffersAfterSessionIndex") = 0;
    Tuning("EntryOffersDelayHours") = 0;
    Tuning("EntryOffersMaxCount") = 2;
    Start();
    OpenTheShop(true);
    Play().Restart();
    Play().WaitUntil([&] { return Showing(); }, 5);
    KeepShot("entry-offer.png");
    Play().Tap("OfferOverlay/Frame/Close");
    Play().Wait(0.5);
    ASSERT_TRUE(Showing()) << "the second entry offer follows the first";
    Play().Tap("OfferOverlay/Frame/Close");
    Play().Wait(1);
    EXPECT_FALSE(Showing());

    // A new start brings a new series. Two offers are again on hand, so the check at the end shows
    // that the purchase stopped the second one, not a lack of offers.
    Play().Clock().Advance(TimeSpan::FromHours(1));
    Play().Restart();
    Play().WaitUntil([&] { return Showing(); }, 5);
    Play().Tap("OfferOverlay/Cell/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return Purchased().size() == 1; });
    Play().Wait(1);
    EXPECT_FALSE(Showing()) << "buying one ends the series";
}

// The user changes every second; the expedition's column keeps its widgets, and their taps, until its offers change.
TEST_F(HudOffers, TheExpeditionColumnIsRebuiltOnlyWhenItsOffersChange) {
    // Drops the crate and the supper sold by the constructor, so that the column holds just the
    // two offers sold below.
    Params["store"]["default"] = Json::array();
    Sell("kit", "free rollback_hours=1", "energy=5", {"offer", "left"}, "offerType:Expedition1");
    Sell("crate", "consumable", "wood=10", {"offer", "left"}, "offerType:Resources");
    Start();
    OpenTheShop();
    World::Builder world{*Play().State()};
    world.Type = WorldType::Temporary;
    world.Expedition = Share(Expedition{.Locality = LocalityType::ForestSteams, .Level = 1});
    const WorldStore store = Finish(The<IWorldService>().InflateAsync(world.Build())).Result();
    // The search has to include inactive objects, because the expedition's HUD is switched on only
    // two steps later.
    const Ref<CoreExpeditionUiBehaviour> hud =
        Scenes::FindComponents<CoreExpeditionUiBehaviour>(Inactive::Include).at(0);
    hud->Owner().SetActive(true);
    hud->Initialize(store, Scenes::FindComponents<CharacterBehaviour>().at(0));
    Play().Wait(1);

    const auto shown = [] { return Game::FindAll("ExpeditionHud/LeftOffers/Button"); };
    const auto before = shown();
    ASSERT_EQ(before.size(), 2u);
    Play().Wait(3);
    // Compares the found objects themselves, not just their number: a column rebuilt with two new
    // buttons would fail here.
    EXPECT_EQ(shown(), before);
    KeepShot("expedition-column.png");

    Play().Tap("ExpeditionHud/LeftOffers/Button");
    Play().WaitUntil([&] { return Showing(); }, 5);
    // The kit is free, so no payment is answered here. Its rollback of one hour then takes it off
    // the column, which leaves the crate.
    Play().Tap("OfferOverlay/Cell/Buy");
    Play().WaitUntil([&] { return Purchased().size() == 1; });
    Play().Wait(1);
    EXPECT_EQ(shown().size(), 1u) << "the free kit rests for an hour";
}

}  // namespace
}  // namespace Borea
