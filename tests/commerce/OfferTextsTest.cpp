/*
 * Goes through the shop and offer screens with the products of the game's own catalogue instead of
 * ones made up for a test. One test runs once for each spoken language and looks for text faults
 * in the HUD, in some sections of the shop and on a list of offers, closing all overlays before it
 * opens the next. The other buys offers through the payment sheet and compares the title there
 * with the title on the offer's screen. Both own their Game, so they wait for each task by letting
 * that game run until the task is completed.
 */
#include <gmock/gmock.h>

#include <optional>

#include "base/Enum.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "framework/store/IFilter.h"
#include "framework/store/IStoreService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Languages.h"

namespace Borea {
namespace {

using testing::IsEmpty;

/// The shop and the offer screens of the game's own catalogue, in each language the game speaks.
class OfferTexts : public testing::TestWithParam<const char*> {};

TEST_P(OfferTexts, FitTheirBoxesAndHaveEveryGlyph) {
    Game game{InLanguage(GetParam())};
    const std::string language = GetParam();
    auto& ui = game.Resolve<IUiService>();
    const auto closeAll = [&] {
        // Closes from the top down and waits each time. Without the wait the loop would find the
        // same overlay still open and ask for it to be closed again.
        while (!ui.Overlays().empty()) {
            const Task<> closing = ui.CloseAsync(ui.Overlays().back());
            game.WaitUntil([&] { return closing.IsCompleted(); });
        }
        game.Wait(0.5);
    };

    // The HUD's shop button shows once the shop is open to the player.
    auto& user = game.Resolve<IUserService>();
    // Starts from the user's latest properties, so that only the params index is replaced and the
    // rest is kept.
    Properties::Builder properties{*user.Latest()->Properties<Properties>()};
    properties.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true});
    user.UpdateAsync(properties.Build()).Forget();
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("Ways/Shop"));
    EXPECT_THAT(game.TextFaults(), IsEmpty()) << "the HUD";

    // The shop and the offers are opened for a world, so the one being played is taken from the
    // scene and passed to each context.
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    for (const CollectableType section :
         {CollectableType::Hard, CollectableType::Fossil, CollectableType::PotionSpeed}) {
        const auto shop = ui.OpenOverlayAsync<ShopOverlay>(
            ShopOverlayContext{store, section, ShopSourceType::HardClicked, ShopOpenType::Forced}, OpenType::Stack);
        game.WaitUntil([&] { return shop.IsCompleted(); });
        // The opening task is done by now; the extra time lets the screen settle before its texts
        // are judged and the picture is taken.
        game.Wait(1.5);
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << NameOf(section);
        // Section and language are both in the name, so that the runs do not overwrite each
        // other's pictures.
        KeepShot(game, "shop-" + NameOf(section) + "-" + language + ".png");
        closeAll();
    }

    // An empty filter is used to list the catalogue once; the loop then picks its products from
    // that list by their full id.
    const Task<List<Tarnis::Product>> listing = game.Resolve<IStoreService>().ListAsync(Share(EmptyFilter{}));
    game.WaitUntil([&] { return listing.IsCompleted(); });
    for (const char* name : {"builders_crate", "masters_pickaxe", "expedition_kit", "gifted_quiet", "three_days",
                             "triple_bundle", "expedition_bonus_large", "stand_mines"}) {
        const Shared<Tarnis::Product> product =
            First(listing.Result(), Where(&Tarnis::Product::ProductId, std::string("com.tarnis.borea.") + name));
        // Both callbacks are left empty, because these screens are only looked at and nothing on
        // them is tapped.
        const Task<> shown = game.Resolve<IOffersUiService>().ShowOfferOverlayAsync(
            OfferContext{product, DisplayType::Entry, store}, {}, {});
        game.WaitUntil([&] { return shown.IsCompleted(); });
        game.Wait(0.8);
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << name;
        KeepShot(game, std::string("offer-") + name + "-" + language + ".png");
        closeAll();
    }
}

/// The payment sheet names what the offer's screen that opened it sells, and not the same supplies whatever is bought.
TEST(OfferTitles, NameWhatThePaymentSheetSells) {
    Game game;
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    const Task<List<Tarnis::Product>> listing = game.Resolve<IStoreService>().ListAsync(Share(EmptyFilter{}));
    game.WaitUntil([&] { return listing.IsCompleted(); });
    auto& ui = game.Resolve<IUiService>();
    for (const char* name : {"gifted_quiet", "builders_crate", "masters_pickaxe", "expedition_kit",
                             "expedition_bonus_large", "stand_mines", "hearty_supper"}) {
        const Shared<Tarnis::Product> product =
            First(listing.Result(), Where(&Tarnis::Product::ProductId, std::string("com.tarnis.borea.") + name));
        ASSERT_TRUE(product) << name;
        // The game's own screens buy what the offer's button chose, as this does.
        std::optional<Task<Shared<Purchase>>> purchase;
        // The callback refers to locals of this pass. They stay valid as long as it can be called,
        // because the pass closes all overlays before it ends.
        const Task<> shown = game.Resolve<IOffersUiService>().ShowOfferOverlayAsync(
            OfferContext{product, DisplayType::Entry, store},
            [&](const Shared<Tarnis::Product>& chosen) {
                // Runs only when Buy is tapped, so the optional is empty until then; the wait
                // further down tests it before it asks whether the purchase is completed.
                purchase.emplace(game.Resolve<IStoreService>().PurchaseAsync(chosen));
            },
            {});
        game.WaitUntil([&] { return shown.IsCompleted(); });
        game.Wait(0.8);
        // Offers may open different screens, so the paths are built from the name of whichever
        // screen is on top.
        const std::string screen = ui.Overlays().back().As<IManagedOverlay>()->RootObject()->Name();
        // Read before the tap, while the offer's screen is sure to be there.
        const std::string title = game.TextOf(screen + "/Header/Title");
        game.Tap(screen + "/Price/Buy");
        game.WaitUntil([&] { return game.IsVisible("PaymentSheet/Cancel"); }, 3);
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("PaymentSheet/Product/Title"), title) << name;
        game.Tap("PaymentSheet/Buy");
        game.WaitUntil([&] { return purchase && purchase->IsCompleted(); }, 5);
        // Clears whatever the purchase left open, so that the topmost overlay in the next pass is
        // the next offer's screen.
        while (!ui.Overlays().empty()) {
            const Task<> closing = ui.CloseAsync(ui.Overlays().back());
            game.WaitUntil([&] { return closing.IsCompleted(); });
        }
        game.Wait(0.5);
    }
}

// Supplies the language codes; gtest runs the parameterized test once for each value given here.
INSTANTIATE_TEST_SUITE_P(Languages, OfferTexts, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
