/*
 * Tests which offers the offers service renders in each place and when it pushes entry offers.
 * Store, user, clock and the other services come from a running game, but the offers' UI service
 * is a mock whose templates build a probe that just remembers its product. Shown and Pushed each
 * make a new DefaultOffersService, so what one call leaves for the next can only come through the
 * services they share. StartWithWidgets has to run before Shown, as it gives the mock its
 * template.
 */
#include "commerce/CommerceFixture.h"
#include "commerce/offers/DefaultOffersService.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/OffersIndexUpdate.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/velora/IVeloraService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a button or a cell. Rendering stores the product, which is how Shown learns what
// was placed. Nothing is ever sent through Silence, so neither a purchase nor an expiry is
// signalled.
struct OfferProbe final : Component, IOffersView {
    Ref<SceneObject> Object() const override { return Owner(); }
    Shared<Tarnis::Product> Product() const override { return Rendered; }
    Observable<Shared<Tarnis::Product>> PurchaseListener() const override { return Silence; }
    Observable<Shared<Tarnis::Product>> ExpireListener() const override { return Silence; }
    Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType) override {
        Rendered = std::move(product);
        return {};
    }

    Shared<Tarnis::Product> Rendered;
    Subject<Shared<Tarnis::Product>> Silence;
};

// Button and Cell are mocked so that tests can set their template or count their calls. The other
// methods do nothing, except that the triple offer's availability follows a flag the test can flip
// between two renders.
struct OffersUi : IOffersUiService {
    MOCK_METHOD(Template, Button, (OfferType), (const, override));
    MOCK_METHOD(Template, Cell, (OfferType), (const, override));
    // The return type is qualified because the method has the same name and would hide the type
    // inside this struct.
    Borea::OfferTheme OfferTheme(OfferThemeType) const override { return {}; }
    Task<> ShowTripleOfferAsync(ShopSourceType) override { return {}; }
    Task<bool> TripleOfferAvailableAsync() override { co_return IsTripleAvailable; }
    Task<> TryGiveThreeDaysOfferRewardAsync(WorldStore) override { return {}; }
    Task<> TryShowOfferAsync(OfferType, ShopSourceType, WorldStore) override { return {}; }
    Task<> ShowOfferOverlayAsync(OfferContext, std::function<void(const Shared<Product>&)>,
                                 std::function<void()>) override {
        return {};
    }

    bool IsTripleAvailable = false;
};

class Offers : public CommerceFixture {
protected:
    // The type serves as product id and as offer type at once, so the expected lists below read as
    // offer types.
    void Offer(const std::string& type, std::vector<std::string> tags, std::string_view requirements = "free") {
        tags.push_back("offer");
        Sell(type, requirements, "", tags, "offerType:" + type);
    }

    DefaultOffersService Service() {
        // The mock goes in where the game would pass its own UI service. The braces build the
        // result in place, so the service is neither copied nor moved.
        return {The<IStoreService>(),        Ui,
                The<ILocalizationService>(), The<IUserService>(),
                The<IParamsService>(),       The<IVirtualTimeService>(),
                The<IVeloraService>(),       The<IWorldService>()};
    }

    std::vector<std::string> Shown(DisplayType type) {
        DefaultOffersService service = Service();
        const auto views = Finish(service.RenderAsync(SceneObject::Create("Place"), type)).Result();
        return Map(views, [](const Ref<IOffersView>& view) { return view->Product()->ProductId; });
    }

    std::vector<std::string> Pushed() {
        DefaultOffersService service = Service();
        std::vector<std::string> ids;
        // Empties the queue from the front, so the ids come out in the order in which the offers
        // would be shown.
        for (auto due = Finish(service.PresentAsync(DisplayType::Entry)).Result(); !due.empty(); due.pop()) {
            ids.push_back(due.front()->ProductId);
        }
        return ids;
    }

    void StartWithWidgets() {
        Start();
        // The component has to be registered before the template is loaded, because the template
        // names it.
        Play().App().Instance<ComponentRegistry>().Add<OfferProbe>();
        const auto files = std::make_shared<MemoryAssets>();
        files->Add(TemplateLibrary::FileOf("Probe"), R"({"OfferProbe": {}})");
        const Template probe = std::make_shared<TemplateLibrary>(files)->Load("Probe");
        // Without an argument list the default holds for any offer type.
        ON_CALL(Ui, Button).WillByDefault(testing::Return(probe));
        ON_CALL(Ui, Cell).WillByDefault(testing::Return(probe));
    }

    // The nice mock stays quiet about calls no test expects, so rendering does not flood the
    // output with warnings.
    testing::NiceMock<OffersUi> Ui;
};

}  // namespace

TEST_F(Offers, EachPlaceShowsItsOwn) {
    Offer("NoAds", {"ads", "shop", "left"});
    Offer("Triple1", {"shop", "left"});
    Offer("Food1", {"shop", "left"});
    Offer("Gold1", {"left"});
    // A stock limit of 0 means there is nothing left to buy, so at first this offer shows in
    // neither column.
    Offer("ThreeDays1", {"left", "right"}, "free stock_limit=0");
    StartWithWidgets();
    // The no-ads offer has the shop's tag too but appears only in the column. The triple offer is
    // held back while the flag is false.
    EXPECT_THAT(Shown(DisplayType::Shop), ElementsAre("Food1"));
    EXPECT_THAT(Shown(DisplayType::Left), ElementsAre("NoAds", "Food1"));
    EXPECT_THAT(Shown(DisplayType::Right), IsEmpty());

    // Three changes turn the picture round: the triple offer becomes available, premium drops the
    // no-ads offer, and progress stored for the three days offer brings it back although its stock
    // is used up. It returns in the right column alone, despite its left tag.
    Ui.IsTripleAvailable = true;
    The<IVeloraService>().EnablePremium();
    UpdateOffersIndexAsync(The<IUserService>(), [](OffersIndex& offers) {
        offers.ThreeDaysOffer = Share(ThreeDaysOfferIndex{});
    }).Forget();
    // Set before the renders it watches: from here on the columns may ask for buttons, but a
    // single request for a cell fails the test.
    EXPECT_CALL(Ui, Cell).Times(0);
    EXPECT_THAT(Shown(DisplayType::Left), ElementsAre("Triple1", "Food1"));
    EXPECT_THAT(Shown(DisplayType::Right), ElementsAre("ThreeDays1"));
}

TEST_F(Offers, EntryOffersComeFromASessionOnAndThenOnceInAWhile) {
    for (const auto* type : {"Pickaxe1", "Food1", "Pickaxe2"}) Offer(type, {"entry"});
    Offer("NoAds", {"entry", "ads"});
    Tuning("EntryOffersAfterSessionIndex") = 2;
    Tuning("EntryOffersDelayHours") = 6;
    Tuning("EntryOffersMaxCount") = 2;
    Start();
    ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.EntryOffersEnabled = true}); });
    // The first session comes too early for entry offers, as they are set to begin with session
    // index 2.
    EXPECT_THAT(Pushed(), IsEmpty());

    Play().Quit();
    Relaunch();
    // Three kinds of offer are ready, but the limit is two. No pickaxe is among those picked.
    EXPECT_THAT(Pushed(), testing::UnorderedElementsAre("NoAds", "Food1"));
    Play().Clock().Advance(TimeSpan::FromHours(6));
    // The delay of 6 hours is over, yet the same session gets no second series; the next one comes
    // after the relaunch below.
    EXPECT_THAT(Pushed(), IsEmpty());

    Tuning("EntryOffersMaxCount") = 9;
    Play().Quit();
    Relaunch();
    // The limit of 9 leaves room for all four offers, but exactly three come: of the two pickaxes
    // only one is pushed.
    EXPECT_THAT(Pushed(), testing::UnorderedElementsAre("NoAds", "Food1", testing::StartsWith("Pickaxe")));
}

// A start with the clock far ahead leaves its stamps there. Once the clock is right again, each is taken as now: the
// entry offers come again 6 hours on, a product bought then sells again 2 hours on, and one for a new player's first
// 2 hours lasts 2 hours.
TEST_F(Offers, StampsLeftByAClockThatRanAheadAreTakenAsNow) {
    Offer("Food1", {"entry"});
    Sell("gift", "free rollback_hours=2", "soft=50", {"shop"});
    Sell("welcome", "free duration_hours=2", "", {"shop"});
    Tuning("EntryOffersAfterSessionIndex") = 1;
    Tuning("EntryOffersDelayHours") = 6;
    Tuning("EntryOffersMaxCount") = 1;
    Start();
    // Remembers the right time before the clock is moved, so that it can be set back exactly.
    const DateTime trueTime = Play().Clock().UtcNow();
    Play().Kill();
    // With its data gone, the next start makes a new player. All stamps of that player, including
    // the one the first 2 hours count from, are then set under the clock that runs ahead.
    for (const auto& entry : std::filesystem::directory_iterator(Play().DataFolder())) {
        std::filesystem::remove_all(entry);
    }
    Play().Clock().SetUtcNow(DateTime{2099, 6, 1, 12});
    Play().Start();
    ChangeUser([](Properties& user) { user.ParamsIndex = Share(ParamsIndex{.EntryOffersEnabled = true}); });
    EXPECT_THAT(Pushed(), ElementsAre("Food1"));
    Finish(Buy("gift")).Forget();
    Play().Quit();

    // The clock is put right while the game is closed, so this start is the first to meet stamps
    // that lie in the future.
    Play().Clock().SetUtcNow(trueTime);
    Play().Start();
    const auto shop = [&] {
        const List<Product> listed = Finish(StoreExtensions::ListAsync(The<IStoreService>(), {TagType::Shop})).Result();
        return Map(listed, [](const Shared<Product>& product) { return product->ProductId; });
    };
    // Taken as now, the last series is 0 hours old, so none is due. The gift counts as just bought
    // and is missing from the shop, while the welcome product is at the beginning of its 2 hours.
    EXPECT_THAT(Pushed(), IsEmpty());
    EXPECT_THAT(shop(), ElementsAre("welcome"));
    // One minute past 2 hours the two swap places: the gift may be bought again and the welcome
    // product has run out.
    Play().LeaveFor(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(1));
    EXPECT_THAT(shop(), ElementsAre("gift"));
    // Together with the time before, 6 hours and 1 minute have passed, just over the delay of the
    // entry offers.
    Play().LeaveFor(TimeSpan::FromHours(4));
    EXPECT_THAT(Pushed(), ElementsAre("Food1"));
}

}  // namespace Borea
