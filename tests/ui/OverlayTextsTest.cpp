/*
 * Opens a row of overlays in a running game, in one language per test run, and looks for faults in
 * the texts they show. Check takes a screen along one path: open it stacked, wait for the opening
 * task and then for the reveal, test it, keep a picture, and close what is open. One Game serves
 * the whole row, so Check has to leave the overlay list empty for the screen after it. The
 * arguments are mostly made by hand, while the shop's product comes from the store's own listing.
 */
#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "commerce/shop/ShopConfirmOverlay.h"
#include "engine/scene/Scene.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/scenes/SystemAlertOverlay.h"
#include "framework/store/IFilter.h"
#include "framework/store/IStoreService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Languages.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/alerts/ComingSoonOverlay.h"
#include "ui/alerts/SaveNoticeOverlay.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/SkipTimeOverlay.h"
#include "ui/overlays/UpgradeResultOverlay.h"
#include "ui/settings/LanguageOverlay.h"
#include "ui/settings/SettingsOverlay.h"

// The screens that every part of the game opens, in every language the game speaks.

namespace Borea {
namespace {

using enum CollectableType;
using testing::IsEmpty;

class OverlayTexts : public testing::TestWithParam<const char*> {
protected:
    OverlayTexts() {
        // The bonfire has grown once, so that its upgrade has two levels to compare.
        game.RestartWith([](World::Builder& world) {
            // The builder's own bonfire is taken out before the one of level 2 goes in, so that
            // the world doesn't hold two.
            world.Buildings = world.Buildings.Without(Where(&Building::Type, BuildingType::Bonfire))
                                  .With(Standing("bonfire", BuildingType::Bonfire, 2));
        });
    }

    // Reads the store from the first CoreBehaviour in the scenes, so a world must be playing when
    // this is called.
    static WorldStore Store() { return Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore(); }

    /// Opens the screen, lets it show itself, checks its texts and keeps its picture, then closes every screen.
    template <class Overlay>
    void Check(const std::string& screen, typename Overlay::Args args, double reveal = 0.6) {
        auto& ui = game.Resolve<IUiService>();
        const auto opening = ui.template OpenOverlayAsync<Overlay>(std::move(args), OpenType::Stack);
        game.WaitUntil([&] { return opening.IsCompleted(); }, 10);
        // The opening task can complete before late rows and motion have come in, so the texts are
        // read after this further pause.
        game.Wait(reveal);
        // An overlay that closed itself would otherwise pass the text check with nothing on show.
        EXPECT_FALSE(ui.Overlays().empty()) << screen;
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << screen;
        // The language code ends the name, as in "not-enough-uk.png", so that the runs for
        // different languages don't overwrite one another's pictures.
        KeepShot(game, screen + "-" + GetParam() + ".png");
        // The list is read anew on each round because a closing changes it. Screens go from the
        // back of the list, and the next closing waits for the one before it.
        while (!ui.Overlays().empty()) {
            const Task<> closing = ui.CloseAsync(ui.Overlays().back());
            game.WaitUntil([&] { return closing.IsCompleted(); });
        }
        game.Wait(0.3);
    }

    // Member initializers run before the constructor's body, so the game is already there for
    // RestartWith. GetParam() can be used here because the framework sets the parameter before it
    // builds the fixture.
    Game game{InLanguage(GetParam())};
};

TEST_P(OverlayTexts, FitTheirBoxesAndHaveEveryGlyph) {
    const List<Collectable> missing{Collectable::Of(Plank, 30), Collectable::Of(Nail, 12),
                                    Collectable::Of(CornSeeds, 2), Collectable::Of(GateIronKey, 1)};
    Check<NotEnoughCollectablesOverlay>("not-enough", {Store(), LocalityType::Home, missing});
    Check<SkipTimeOverlay>("skip-time", {DateTime::Now(), 7200, 600, {}, Share(SkipTimeReward{})});
    const auto giveaway = Share(
        FreeCollectable{.Collectable = Collectable::Of(Energy, 5), .CollectableHard = Collectable::Of(Energy, 20)});
    Check<FreeCollectableOverlay>("free-collectable", {giveaway, Share(AddCollectablesReward{})});
    // The rows come in one after another over about a second.
    Check<UpgradeResultOverlay>("upgrade-result", {UpgradeType::Bonfire, "", Store()}, 3.2);

    // The overlay needs a product as the store lists it, and Result can be read once the listing
    // has completed.
    const Task<List<Tarnis::Product>> listing = game.Resolve<IStoreService>().ListAsync(Share(EmptyFilter{}));
    game.WaitUntil([&] { return listing.IsCompleted(); });
    const auto chest =
        First(listing.Result(), Where(&Tarnis::Product::ProductId, std::string("com.tarnis.borea.soft_chest")));
    Check<ShopConfirmOverlay>("shop-confirm", {chest, Store()->State(), std::nullopt});

    Check<SettingsOverlay>("settings", Store());
    Check<LanguageOverlay>("language", {});
    Check<BlockingLoadingOverlay>("waiting", {});
    Check<ComingSoonOverlay>("coming-soon", {});
    Check<SystemAlertOverlay>("alert-update", {AlertRenderType::Update, nullptr, "1.0.0"});
    // make_exception_ptr gives the alert an exception to describe without a throw and a catch
    // here.
    const auto failure = std::make_exception_ptr(IoError("the save could not be read from the device's storage"));
    Check<SystemAlertOverlay>("alert-failure", {AlertRenderType::Exception, failure, "1.0.0"});
    Check<SaveNoticeOverlay>("save-lost", {SaveNoticeType::LostSave});
    Check<SaveNoticeOverlay>("save-newer", {SaveNoticeType::NewerVersion, "12.40.3"});
    // The version is left empty and the detail goes in third. Its path has no spaces to break a
    // line at, which makes it a hard text to fit in a box.
    Check<SaveNoticeOverlay>("save-failed", {SaveNoticeType::SaveFailed, "",
                                             "cannot write /home/player/.local/share/borea/prefs.json.tmp: No "
                                             "space left on device"});
    Check<SaveNoticeOverlay>("save-saved", {SaveNoticeType::SavedAgain});
    Check<SaveNoticeOverlay>("save-earlier", {SaveNoticeType::EarlierSave});
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlayTexts, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
