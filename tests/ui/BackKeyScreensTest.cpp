#include <fmt/format.h>
#include <gmock/gmock.h>

#include "activities/collections/CollectionsOverlay.h"
#include "activities/collections/CollectionsTutorialOverlay.h"
#include "activities/trading/TraderOverlay.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/shop/ShopConfirmOverlay.h"
#include "engine/scene/Scene.h"
#include "expeditions/ForestRoad.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "expeditions/results/ExpeditionCompleteOverlay.h"
#include "expeditions/results/ExpeditionQuestRewardsOverlay.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/store/IFilter.h"
#include "framework/store/IStoreService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/story/CutsceneInterludeOverlay.h"
#include "presentation/story/DialogOverlay.h"
#include "presentation/story/HungerTutorialOverlay.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/PlayedStore.h"
#include "support/Tuning.h"
#include "ui/alerts/SaveNoticeOverlay.h"
#include "ui/overlays/UpgradeResultOverlay.h"
#include "world/IWorldService.h"

// Escape, the phone's back button, on each of the game's screens beyond the common ones: where a screen has a close
// button Escape does what it does, and where it has none Escape leaves the screen as it is.

namespace Borea {
namespace {

using enum CollectableType;
using Engine::Key;

/// The managed screen in front, or none.
Ref<IManagedOverlay> Front(const Game& game) {
    const auto open = game.Resolve<IUiService>().Overlays();
    return open.empty() ? nullptr : open.back().As<IManagedOverlay>();
}

/// What a screen does with Escape: goes as its close button takes it, or stays where nothing takes it out.
enum class Back { Closes, Stays };

class BackKeyScreens : public testing::Test {
protected:
    BackKeyScreens() : game(Tuned()) {
        // What opens by itself at the start, such as an offer, is answered first.
        game.Wait(1);
        CloseAll();
    }

    /// The screen in front, opened a moment ago, meets Escape as `expected` says. A screen that closes by Escape
    /// has a close button that a player can tap, and one that stays has none.
    void ExpectBack(const std::string& name, Back expected) {
        const Ref<IManagedOverlay> front = Front(game);
        ASSERT_TRUE(front) << name << " is not open";
        const std::string screen = front->RootObject()->Name();
        const std::size_t before = game.Resolve<IUiService>().Overlays().size();
        const bool closable = game.CanTap(screen + "/Close");
        if (expected == Back::Closes) {
            EXPECT_TRUE(closable) << name << " has no close button to tap";
        } else {
            EXPECT_FALSE(closable) << name << " has a close button that Escape should press";
        }
        game.PressKey(Key::Escape);
        game.Wait(0.6);
        const auto open = game.Resolve<IUiService>().Overlays();
        const bool stays = Contains(open, front.As<IOverlayBase>());
        if (expected == Back::Closes) {
            EXPECT_FALSE(stays) << name << " stays open after Escape";
            EXPECT_EQ(open.size(), before - 1) << name << ": what was behind it stays";
        } else {
            EXPECT_TRUE(stays) << name << " is closed by Escape, though it has no way out";
            EXPECT_EQ(open.size(), before) << name;
        }
        EXPECT_TRUE(game.IsRunning()) << name;
    }

    /// Opens the screen over the others; some finish showing themselves only when they are answered.
    template <class Overlay>
    void Open(typename Overlay::Args args, double reveal = 1) {
        auto& ui = game.Resolve<IUiService>();
        const std::size_t before = ui.Overlays().size();
        ui.template OpenOverlayAsync<Overlay>(std::move(args), OpenType::Stack).Forget();
        const auto opened = [&] { return ui.Overlays().size() > before; };
        for (int frame = 0; frame < 600 && !opened(); ++frame) game.Step();
        ASSERT_TRUE(opened()) << TypeName<Overlay>() << " does not open";
        game.Wait(reveal);
    }

    template <class Overlay>
    void ExpectBackOn(const std::string& name, typename Overlay::Args args, Back expected, double reveal = 1) {
        Open<Overlay>(std::move(args), reveal);
        ExpectBack(name, expected);
        CloseAll();
    }

    void CloseAll() {
        auto& ui = game.Resolve<IUiService>();
        while (!ui.Overlays().empty()) {
            const Task<> closing = ui.CloseAsync(ui.Overlays().back());
            game.WaitUntil([&] { return closing.IsCompleted(); });
        }
        game.Wait(0.3);
    }

    Shared<Tarnis::Product> Product(const std::string& name) {
        const Task<List<Tarnis::Product>> listing = game.Resolve<IStoreService>().ListAsync(Share(EmptyFilter{}));
        game.WaitUntil([&] { return listing.IsCompleted(); });
        return First(listing.Result(), Where(&Tarnis::Product::ProductId, "com.tarnis.borea." + name));
    }

    Game game;
};

TEST_F(BackKeyScreens, TheTraderTheCollectionsTheShopsConfirmationAndTheOffers) {
    ExpectBackOn<TraderOverlay>("trader", {PlayedStore(), BuildingType::TradingPost}, Back::Closes);
    ExpectBackOn<CollectionsOverlay>("collections", PlayedStore(), Back::Closes);
    ExpectBackOn<CollectionsTutorialOverlay>("collections tutorial", {}, Back::Closes, 2.5);
    ExpectBackOn<ShopConfirmOverlay>("shop confirmation", {Product("soft_chest"), PlayedStore()->State(), std::nullopt},
                                     Back::Closes);

    // One offer of each kind of screen: a single product, a three days' one and a triple one.
    for (const char* name : {"builders_crate", "three_days", "triple_bundle", "no_ads"}) {
        const Shared<Tarnis::Product> product = Product(name);
        ASSERT_TRUE(product) << name;
        const Task<> shown = game.Resolve<IOffersUiService>().ShowOfferOverlayAsync(
            OfferContext{product, DisplayType::Entry, PlayedStore()}, {}, {});
        game.WaitUntil([&] { return shown.IsCompleted(); });
        game.Wait(1);
        ExpectBack(fmt::format("offer {}", name), Back::Closes);
        CloseAll();
    }
}

TEST_F(BackKeyScreens, TheExpeditionScreens) {
    game.RestartWith(ReadySledAndDog);
    OpenForestAtItsFirstLevel(game);
    game.Step();

    // The map, then a locality's levels over it, and what a level asks for over those.
    Open<ExpeditionsOverlay>(PlayedStore(), 2);
    Open<ExpeditionOverlay>({LocalityType::ForestSteams, PlayedStore()});
    game.Tap("ExpeditionOverlay/Level1/Play");
    game.Wait(1);
    ExpectBack("missing tools", Back::Closes);
    game.Tap("ExpeditionOverlay/Level1/Info");
    game.Wait(1);
    ExpectBack("expedition resources", Back::Closes);
    ExpectBack("expedition levels", Back::Closes);
    ASSERT_TRUE(Front(game).As<ExpeditionsOverlay>());
    game.PressKey(Key::Escape);
    game.Wait(0.6);
    EXPECT_TRUE(game.Resolve<IUiService>().Overlays().empty()) << "the map closes by its own back button";
    CloseAll();

    const auto& quests = game.Resolve<IParamsService>().Current<ParamsWrapper>()->Expeditions->Quests;
    ASSERT_FALSE(quests.empty());
    // A finished quest's rewards are only taken, by their own button.
    ExpectBackOn<ExpeditionQuestRewardsOverlay>("expedition quest rewards", quests[0], Back::Stays, 1.5);

    // The end of a level goes home by its button marked for the back key.
    World::Builder world{*game.State()};
    world.Type = WorldType::Temporary;
    world.Expedition = Share(Expedition{.Locality = LocalityType::ForestSteams, .Level = 1});
    const WorldStore level = game.Resolve<IWorldService>().InflateAsync(world.Build()).Result();
    Open<ExpeditionCompleteOverlay>({level, true}, 2);
    game.PressKey(Key::Escape);
    game.Wait(0.6);
    EXPECT_FALSE(Front(game).As<ExpeditionCompleteOverlay>()) << "the end of a level stays after Escape";
    CloseAll();
}

TEST_F(BackKeyScreens, TheTutorialsAndTheStory) {
    ExpectBackOn<HungerTutorialOverlay>("hunger tutorial", [] {}, Back::Closes, 2.5);
    ExpectBackOn<SaveNoticeOverlay>("save notice", {SaveNoticeType::LostSave, ""}, Back::Closes);

    // A talk is gone through line by line, a cut-scene plays out, and the result of an upgrade is answered by its own
    // button: none has a close button.
    Open<DialogOverlay>({{DialogLineData{NpcType::Smith, "talk.smith-father"}}}, 1);
    ExpectBack("dialog", Back::Stays);
    CloseAll();
    ExpectBackOn<CutsceneInterludeOverlay>("cut-scene", "cutscene.dad-arrival", Back::Stays);
    game.RestartWith([](World::Builder& world) {
        world.Buildings = world.Buildings.Without(Where(&Building::Type, BuildingType::Bonfire))
                              .With(Standing("bonfire", BuildingType::Bonfire, 2));
    });
    ExpectBackOn<UpgradeResultOverlay>("upgrade result", {UpgradeType::Bonfire, "", PlayedStore()}, Back::Stays, 3.2);
}

}  // namespace
}  // namespace Borea
