#include <fmt/format.h>
#include <gmock/gmock.h>

#include "activities/collections/CollectionsOverlay.h"
#include "activities/collections/CollectionsTutorialOverlay.h"
#include "activities/trading/TraderOverlay.h"
#include "base/Sequences.h"
#include "commerce/adoffers/AdOfferView.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/shop/ShopConfirmOverlay.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "expeditions/ForestRoad.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "expeditions/results/ExpeditionCompleteOverlay.h"
#include "expeditions/results/ExpeditionQuestRewardsOverlay.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/scenes/SystemAlertOverlay.h"
#include "framework/store/IFilter.h"
#include "framework/store/IStoreService.h"
#include "layout/LayoutCheck.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/story/CutsceneInterludeOverlay.h"
#include "presentation/story/DialogOverlay.h"
#include "presentation/story/HungerTutorialOverlay.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Languages.h"
#include "support/Tuning.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/alerts/ComingSoonOverlay.h"
#include "ui/alerts/FailureNoticeOverlay.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/DeveloperSettingsTabs.h"
#include "ui/developer/PasswordOverlay.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "ui/overlays/RewardOverlay.h"
#include "ui/overlays/SkipTimeOverlay.h"
#include "ui/overlays/UpgradeResultOverlay.h"
#include "ui/settings/LanguageOverlay.h"
#include "ui/settings/SettingsOverlay.h"
#include "world/IWorldService.h"
#include "world/boosters/IBoosterService.h"

// Every screen of the game laid out in every language it speaks, at a small, a middling and a large phone: no text
// leaves its box, none is cut by the screen's edge, and no text or button runs into another.

namespace Borea {
namespace {

using enum CollectableType;

class ScreensLayout : public testing::TestWithParam<const char*> {
protected:
    ScreensLayout() {
        // The bonfire has grown once, so that its upgrade has two levels to compare, and the shop is open.
        game.RestartWith(
            [](World::Builder& world) {
                world.Buildings = world.Buildings.Without(Where(&Building::Type, BuildingType::Bonfire))
                                      .With(Standing("bonfire", BuildingType::Bonfire, 2));
            },
            [](Properties::Builder& properties) { properties.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true}); });
    }

    static WorldStore Store() { return Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore(); }

    /// Opens the screen over the others, lets it show itself and checks it under the name of its class.
    template <class Overlay>
    void Check(const std::string& name, typename Overlay::Args args, double reveal = 0.8) {
        // Some screens finish showing themselves only when they are answered.
        game.Resolve<IUiService>().template OpenOverlayAsync<Overlay>(std::move(args), OpenType::Stack).Forget();
        const std::string screen{TypeName<Overlay>()};
        game.WaitUntil([&] { return !InterfaceDriver::FindAll(screen).empty(); }, 10);
        game.Wait(reveal);
        Check(name, screen);
    }

    void Check(const std::string& name, const std::string& path) {
        ASSERT_FALSE(InterfaceDriver::FindAll(path).empty()) << name;
        check.Check(name, path);
    }

    /// A screen that plays and then closes by itself is opened anew at each size, which sees it before it goes.
    template <class Overlay>
    void CheckAnewAtEachSize(const std::string& name, const typename Overlay::Args& args, double reveal) {
        for (const Engine::PixelSize& size : CheckedSizes(language)) {
            LayoutCheck once{game, language, "screens that close by themselves", std::span(&size, 1)};
            game.Resolve<IUiService>().template OpenOverlayAsync<Overlay>(args, OpenType::Stack).Forget();
            const std::string screen{TypeName<Overlay>()};
            game.WaitUntil([&] { return !InterfaceDriver::FindAll(screen).empty(); }, 10);
            game.Wait(reveal);
            once.Check(name, screen);
            CloseEveryScreen(game);
        }
    }

    Shared<Tarnis::Product> Product(const std::string& name) {
        const Task<List<Tarnis::Product>> listing = game.Resolve<IStoreService>().ListAsync(Share(EmptyFilter{}));
        game.WaitUntil([&] { return listing.IsCompleted(); });
        return First(listing.Result(), Where(&Tarnis::Product::ProductId, "com.tarnis.borea." + name));
    }

    const std::string language = GetParam();
    Game game{InLanguage(language, Tuned())};
    LayoutCheck check{game, language, "screens", CheckedSizes(language)};
};

/// Screens that need a game started otherwise.
class ScreensOfTheirOwnLayout : public testing::TestWithParam<const char*> {};

TEST_P(ScreensLayout, TheHudAndTheCommonScreens) {
    // The boosters' buttons show, as once the quest that unlocks them is done: their captions are the HUD's longest.
    auto& boosters = game.Resolve<IBoosterService>();
    boosters.SetEnabled(BoosterType::Powerful);
    boosters.SetEnabled(BoosterType::Speed);
    game.WaitUntil([&] { return game.IsVisible("Tools/Powerful") && game.IsVisible("Tools/Speed"); }, 3);
    game.Wait(1);
    {
        // The supper's offer counts its two days down under its button, at its widest: "1d 23h 59m 59s".
        ASSERT_TRUE(game.IsVisible("HomeHud/LeftOffers/Button/Timer"));
        LayoutCheck hud{game, language, "HUDs", CheckedSizes(language)};
        hud.Check("hud", "HomeHud");
    }

    // Carrying many goods, the list unfolded beside an advert's bubble, which keeps below it, whole.
    for (const auto& [type, amount] :
         {std::pair{Wood, 24}, {Stone, 8}, {Plank, 240}, {Rope, 12}, {Iron, 2010}, {Corn, 30}, {Coal, 5}}) {
        Give(game, type, amount);
    }
    game.Wait(0.5);
    game.Tap("Carried/Unfold");
    const Ref<SceneObject> adOffers = InterfaceDriver::FindAll("HomeHud/AdOffers").at(0);
    Template::Load("Hud/AdOffer").Instantiate<AdOfferView>(adOffers)->Render(Collectable::Of(Wood, 24), 24);
    game.Wait(1);
    {
        LayoutCheck unfolded{game, language, "HUDs with the list unfolded", CheckedSizes(language)};
        unfolded.Check("hud-unfolded", "HomeHud");
    }
    game.Tap("Carried/Unfold");
    game.Wait(0.5);

    const List<Collectable> missing{Collectable::Of(Plank, 30), Collectable::Of(Nail, 12),
                                    Collectable::Of(CornSeeds, 2), Collectable::Of(GateIronKey, 1)};
    Check<NotEnoughCollectablesOverlay>("not-enough", {Store(), LocalityType::Home, missing});
    CloseEveryScreen(game);
    Check<SkipTimeOverlay>("skip-time", {DateTime::Now(), 7200, 600, {}, Share(SkipTimeReward{})});
    CloseEveryScreen(game);
    const auto giveaway = Share(
        FreeCollectable{.Collectable = Collectable::Of(Energy, 5), .CollectableHard = Collectable::Of(Energy, 20)});
    Check<FreeCollectableOverlay>("free-collectable", {giveaway, Share(AddCollectablesReward{})});
    CloseEveryScreen(game);
    // The rows come in one after another over about a second, and the result goes soon after.
    CheckAnewAtEachSize<UpgradeResultOverlay>("upgrade-result", {UpgradeType::Bonfire, "", Store()}, 3.2);

    // One good is named in the title, several stand under a common one, and a tool is shown alone.
    Check<RewardOverlay>("reward-one", {Collectable::Of(AntidoteSage, 1), false}, 1.5);
    CloseEveryScreen(game);
    const List<Collectable> goods{Collectable::Of(Plank, 4), Collectable::Of(WaterBucket, 2),
                                  Collectable::Of(PoisonSleeping, 1)};
    Check<RewardOverlay>("reward-several", {goods, true}, 1.5);
    CloseEveryScreen(game);
    Check<RewardOverlay>("reward-tool", {ToolType::Bow}, 1.5);
    CloseEveryScreen(game);

    Check<SettingsOverlay>("settings", Store());
    // A message of the settings, here that the player's number is copied, is read on the parchment under the rows.
    game.Tap("SettingsOverlay/Panel/Player/Copy");
    game.WaitUntil([&] { return game.IsVisible("SettingsOverlay/Panel/Status"); }, 3);
    Check("settings-message", "SettingsOverlay");
    Check<LanguageOverlay>("language", {});
    CloseEveryScreen(game);
    Check<PasswordOverlay>("password", {});
    CloseEveryScreen(game);
    Check<BlockingLoadingOverlay>("waiting", {});
    CloseEveryScreen(game);
    Check<ComingSoonOverlay>("coming-soon", {});
    CloseEveryScreen(game);
    for (const FailureNotice notice :
         {FailureNotice::NoAdvert, FailureNotice::AdvertFailed, FailureNotice::PurchaseFailed}) {
        Check<FailureNoticeOverlay>("failure-" + NameOf(notice, Spelling::Lower), notice);
        CloseEveryScreen(game);
    }
    Check<SystemAlertOverlay>("alert-update", {AlertRenderType::Update, nullptr, "1.0.0"});
    CloseEveryScreen(game);
    const auto failure = std::make_exception_ptr(IoError("the save could not be read from the device's storage"));
    Check<SystemAlertOverlay>("alert-failure", {AlertRenderType::Exception, failure, "1.0.0"});
    CloseEveryScreen(game);

    const auto menu = game.Resolve<IUiService>().OpenOverlayAsync<DeveloperSettingsOverlay>(Store());
    game.WaitUntil([&] { return menu.IsCompleted(); });
    game.Wait(0.5);
    const auto tabs = Scenes::FindComponents<DeveloperSettingsTabs>().at(0);
    for (const auto& created : tabs->CreatedTabs()) {
        tabs->OnSelectTabContent(created.Tab.Get());
        game.Wait(0.3);
        Check("developer-" + created.TabContent->Owner().Name(), "DeveloperSettingsOverlay");
    }
    CloseEveryScreen(game);
}

TEST_P(ScreensLayout, TheShopAndTheOffers) {
    for (const CollectableType section : {None, Hard, Soft, Fossil, Energy}) {
        Check<ShopOverlay>("shop-" + NameOf(section),
                           ShopOverlayContext{Store(), section, ShopSourceType::HardClicked, ShopOpenType::Forced},
                           1.5);
        CloseEveryScreen(game);
    }
    // A reward shown over the shop, as after a purchase.
    Check<ShopOverlay>("shop", ShopOverlayContext{Store(), None, ShopSourceType::HardClicked, ShopOpenType::Forced},
                       1.5);
    Check<RewardOverlay>("shop-reward", {Collectable::Of(Hard, 200), false}, 1.5);
    CloseEveryScreen(game);
    Check<ShopConfirmOverlay>("shop-confirm", {Product("soft_chest"), Store()->State(), std::nullopt});
    CloseEveryScreen(game);

    // The free gift, once taken, is held back and counts down to its return on its cell.
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ShopOverlay>(
            ShopOverlayContext{Store(), Soft, ShopSourceType::HardClicked, ShopOpenType::Forced}, OpenType::Stack)
        .Forget();
    game.WaitUntil([&] { return game.CanTap("ShopOverlay/Close"); }, 10);
    game.Wait(1);
    const std::string gift = "ShopOverlay/com.tarnis.borea.soft_gift";
    game.ScrollTo(gift);
    game.Tap(gift);
    game.WaitUntil([&] { return game.IsVisible(gift + "/Lock/Timer"); }, 5);
    game.Wait(1);
    {
        LayoutCheck held{game, language, "gifts held back", CheckedSizes(language)};
        held.Check("shop-gift-held", "ShopOverlay");
    }
    CloseEveryScreen(game);

    // The offers' tab, whose cards carry a timer beside their titles; the supper's offer has run for most of a day.
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ShopOverlay>(
            ShopOverlayContext{Store(), None, ShopSourceType::HardClicked, ShopOpenType::Forced}, OpenType::Stack)
        .Forget();
    game.WaitUntil([&] { return game.CanTap("ShopOverlay/Tabs/Offers"); }, 10);
    game.Tap("ShopOverlay/Tabs/Offers");
    game.Wait(1);
    game.Clock().Advance(TimeSpan::FromHours(20));
    game.Wait(1.5);
    {
        // Players have shopped here in every window they played in.
        LayoutCheck offers{game, language, "tabs of offers", EverySizePlayed};
        offers.Check("shop-offers", "ShopOverlay");
    }
    // The builder's crate opened from there shows its tiers over the shop, whose tabs they keep off.
    game.Tap("ShopOverlay/OfferSection/Cells/Cell");
    game.WaitUntil([&] { return game.IsVisible("OfferOverlay/Tabs/Active/Middle"); }, 5);
    game.Wait(0.8);
    {
        LayoutCheck crate{game, language, "tiers over the shop", CheckedSizes(language)};
        crate.Check("shop-crate", "OfferOverlay");
    }
    CloseEveryScreen(game);

    for (const char* name : {"builders_crate", "masters_pickaxe", "expedition_kit", "gifted_quiet", "three_days",
                             "triple_bundle", "expedition_bonus_large", "stand_mines", "no_ads", "hearty_supper"}) {
        const Shared<Tarnis::Product> product = Product(name);
        if (!product) {
            ADD_FAILURE() << "no product " << name;
            continue;
        }
        const Task<> shown = game.Resolve<IOffersUiService>().ShowOfferOverlayAsync(
            OfferContext{product, DisplayType::Entry, Store()}, {}, {});
        game.WaitUntil([&] { return shown.IsCompleted(); });
        game.Wait(0.8);
        Check(std::string("offer-") + name,
              game.Resolve<IUiService>().Overlays().back().As<IManagedOverlay>()->RootObject()->Name());
        CloseEveryScreen(game);
    }
}

TEST_P(ScreensLayout, TheExpeditionScreens) {
    OpenTheExpeditionsMap(game);

    Check<ExpeditionsOverlay>("expedition-map", Store(), 2);
    Check<ExpeditionOverlay>("expedition-levels", {LocalityType::ForestSteams, Store()});
    // The character has no tools: the first level asks for a pickaxe.
    game.Tap("ExpeditionOverlay/Level1/Play");
    game.Wait(0.8);
    Check("missing-tools", "MissingToolsOverlay");
    game.Tap("MissingToolsOverlay/Close");
    game.Wait(0.5);
    game.Tap("ExpeditionOverlay/Level1/Info");
    game.Wait(0.8);
    Check("expedition-resources", "ExpeditionResourcesOverlay");
    CloseEveryScreen(game);
    // The mines' first level plays its world as it stands, with no variation, and lists what is found there too.
    game.Resolve<IExpeditionsService>().UnlockAsync(LocalityType::Mines).Forget();
    game.Resolve<IExpeditionsService>().LevelUnlockAsync(LocalityType::Mines, 1).Forget();
    game.Step();
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ExpeditionOverlay>({LocalityType::Mines, Store()}, OpenType::Stack)
        .Forget();
    game.WaitUntil([&] { return game.IsVisible("ExpeditionOverlay/Level1/Info"); }, 10);
    game.Wait(0.8);
    game.Tap("ExpeditionOverlay/Level1/Info");
    game.Wait(0.8);
    Check("expedition-resources-mines", "ExpeditionResourcesOverlay");
    CloseEveryScreen(game);

    const auto& quests = game.Resolve<IParamsService>().Current<ParamsWrapper>()->Expeditions->Quests;
    ASSERT_FALSE(quests.empty());
    Check<ExpeditionQuestRewardsOverlay>("expedition-quest-rewards", quests[0], 1.5);
    CloseEveryScreen(game);

    // The end of a level, with what goes home.
    World::Builder world{*game.State()};
    world.Type = WorldType::Temporary;
    world.Expedition = Share(Expedition{.Locality = LocalityType::ForestSteams, .Level = 1});
    const WorldStore level = game.Resolve<IWorldService>().InflateAsync(world.Build()).Result();
    level->Dispatch(
        InventoryUpdated{InventoryType::Character,
                         UpdateType::Add,
                         ResourceSourceType::Hurdle,
                         {Collectable::Of(Wood, 1125), Collectable::Of(Stone, 40), Collectable::Of(Coal, 7)}});
    for (const bool complete : {true, false}) {
        Check<ExpeditionCompleteOverlay>(complete ? "expedition-complete" : "expedition-left", {level, complete}, 1.5);
        CloseEveryScreen(game);
    }

    // Levels played, each marked done beside its number, and the next one open.
    game.RestartWith({}, [](Properties::Builder& user) {
        List<ExpeditionLevelIndex> levels;
        for (const int each : {1, 2, 3})
            levels = levels.With(Share(ExpeditionLevelIndex{.Level = each, .State = ExpeditionLevelState::Completed}));
        levels = levels.With(Share(ExpeditionLevelIndex{.Level = 4, .State = ExpeditionLevelState::Unlocked}));
        user.Expeditions = {Share(ExpeditionIndex{.Locality = LocalityType::ForestSteams, .Levels = levels})};
    });
    Check<ExpeditionOverlay>("expedition-levels-done", {LocalityType::ForestSteams, Store()});
}

TEST_P(ScreensLayout, TheStoryScreens) {
    const DialogLineData smith{NpcType::Smith, "talk.smith-father"};
    const DialogLineData player{.LocalizationKey = "talk.player-father"};
    game.Resolve<IUiService>().OpenOverlayAsync<DialogOverlay>({{player, smith}}).Forget();
    game.Step(3);
    game.Tap("Continue");
    game.Wait(1);
    Check("dialog", "DialogOverlay");
    CloseEveryScreen(game);

    CheckAnewAtEachSize<CutsceneInterludeOverlay>("cutscene", "cutscene.dad-arrival", 1);

    Check<HungerTutorialOverlay>("hunger", [] {}, 2.3);
    CloseEveryScreen(game);
}

TEST_P(ScreensOfTheirOwnLayout, TheComic) {
    const std::string language = GetParam();
    Game opening{InLanguage(language, {.ShowsOpening = true})};
    LayoutCheck comic{opening, language, "pages of the comic", CheckedSizes(language)};
    for (int page = 1; page <= 3; ++page) {
        opening.WaitUntil([&] { return opening.CanTap("Next"); });
        comic.Check(fmt::format("comic-{}", page), "ComicOverlay");
        opening.Tap("Next");
    }
}

TEST_P(ScreensOfTheirOwnLayout, TheTraderAndTheCollections) {
    const std::string language = GetParam();
    // A line that stands at the position where the trader's first rows open.
    std::string quests;
    for (int quest = 0; quest <= 19; ++quest) {
        quests += fmt::format(R"({}{{"id": "quest-{}", "actionType": "trigger", "locality": "home",
                                     "targetValueType": "none", "targetValue": "never"}})",
                              quest ? "," : "", quest);
    }
    Game trading{InLanguage(language, Tuned(R"({"progress": {"quests": [)" + quests + "]}}"))};
    trading.RestartAtQuest("quest-19");
    LayoutCheck post{trading, language, "screens of the trader and the collections", CheckedSizes(language)};
    // Large amounts held against small ones asked for.
    for (const CollectableType type : {Wood, Stone, Iron, Plank, Nail, Rope, Coal, CornSeeds})
        Give(trading, type, 1125);
    Give(trading, Soft, 12345);
    Give(trading, Fossil, 3);
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    trading.Resolve<IUiService>().OpenOverlayAsync<TraderOverlay>({store, BuildingType::TradingPost}).Forget();
    trading.WaitUntil([&] { return trading.CanTap("TraderOverlay/trade-rope/Trade/Go"); }, 5);
    trading.Wait(0.5);
    post.Check("trader", "TraderOverlay");
    trading.Tap("TraderOverlay/trade-rope/Trade/Go");
    trading.Wait(0.6);
    post.Check("trader-running", "TraderOverlay");
    // What a trade gives is shown over the trader's screen.
    trading.Clock().Advance(TimeSpan::FromSeconds(3600));
    trading.WaitUntil([&] { return trading.CanTap("TraderOverlay/trade-rope/Progress/Claim"); }, 3);
    trading.Tap("TraderOverlay/trade-rope/Progress/Claim");
    trading.WaitUntil([&] { return trading.IsVisible("RewardOverlay"); }, 5);
    trading.Wait(1.5);
    post.Check("trader-reward", "RewardOverlay");
    CloseEveryScreen(trading);

    trading.Resolve<IUiService>().OpenOverlayAsync<CollectionsOverlay>(store).Forget();
    trading.Wait(0.8);
    post.Check("collections", "CollectionsOverlay");
    CloseEveryScreen(trading);
    trading.Resolve<IUiService>().OpenOverlayAsync<CollectionsTutorialOverlay>({}).Forget();
    trading.Wait(2.5);
    post.Check("collections-tutorial", "CollectionsTutorialOverlay");
    CloseEveryScreen(trading);
}

TEST_P(ScreensOfTheirOwnLayout, TheQuestCardWithWhatItNeeds) {
    const std::string language = GetParam();
    // What a quest needs hangs the raw material it is made from under the card (planks the wood), beside the offers.
    Game quests{InLanguage(language, {.QuestLine = true})};
    quests.RestartAtQuest("repair-dormitory");
    quests.WaitUntil([&] { return quests.IsVisible("Quest/Needs/Need1/Material"); }, 30);
    quests.Wait(2);
    CloseEveryScreen(quests);  // the town's hunger, told as it starts
    ASSERT_TRUE(quests.IsVisible("HomeHud/LeftOffers/Button"));
    LayoutCheck card{quests, language, "HUDs with a quest's needs", CheckedSizes(language)};
    card.Check("hud-quest-needs", "HomeHud");
}

TEST_P(ScreensOfTheirOwnLayout, TheRewardsOverTheQuestCard) {
    const std::string language = GetParam();
    // A reward comes as a quest is done, while the card at the top shows the quest or that it is done, and reads clear
    // of the card either way.
    Game quests{InLanguage(language, {.QuestLine = true})};
    quests.WaitUntil([&] { return quests.IsVisible("Quest/Frame/Active/Title"); }, 30);
    quests.Wait(2);
    LayoutCheck rewards{quests, language, "rewards over the quest card", CheckedSizes(language)};
    const auto check = [&](const std::string& name, RewardOverlay::Args args) {
        quests.Resolve<IUiService>().OpenOverlayAsync<RewardOverlay>(std::move(args), OpenType::Stack).Forget();
        quests.WaitUntil([&] { return !InterfaceDriver::FindAll("RewardOverlay").empty(); }, 10);
        quests.Wait(1.5);
        rewards.Check(name, "RewardOverlay");
        CloseEveryScreen(quests);
    };
    check("reward-tool-over-quest", {ToolType::Bow});

    const Ref<SceneObject> complete = Game::FindFirst("Quest/Frame")->Find("Complete");
    complete->SetActive(true);
    complete->GetComponent<CanvasGroup>()->SetAlpha(1);
    const List<Collectable> goods{Collectable::Of(Plank, 4), Collectable::Of(WaterBucket, 2),
                                  Collectable::Of(PoisonSleeping, 1)};
    check("reward-one-over-quest-done", {Collectable::Of(Soft, 50), false});
    check("reward-several-over-quest-done", {goods, true});
    check("reward-tool-over-quest-done", {ToolType::Bow});
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensLayout, testing::ValuesIn(SpokenLanguages));
INSTANTIATE_TEST_SUITE_P(Languages, ScreensOfTheirOwnLayout, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
