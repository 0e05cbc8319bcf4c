/*
 * Puts single widgets on a bare stage inside a running game and checks their texts, motion and
 * signals. The fixture tunes the game with small round numbers, so the expected texts can be
 * worked out by hand, and Add hangs each widget below the stage, where paths beginning with
 * "Stage" find it. Tests then give items, tap or let time pass before they read the stage. Several
 * subscribe or destroy at awkward moments, before waking, in mid-flight or after the click.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/velora/IVeloraService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "ui/collectables/AppendCollectablesView.h"
#include "ui/collectables/CollectableCostView.h"
#include "ui/collectables/CollectableRecoveryView.h"
#include "ui/damage/DamageViewBehaviour.h"
#include "ui/widgets/ContextButtonBehaviour.h"
#include "ui/widgets/OverlayBannerSafeArea.h"
#include "ui/widgets/TextLocalizationBehaviour.h"
#include "ui/widgets/ToggleBehaviour.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::IsEmpty;

// Being a Lifetime lets the fixture itself be handed to Subscribe as the owner of a subscription.
class Widgets : public testing::Test, public Lifetime {
protected:
    Widgets() { stage->AddComponent<Canvas>()->SetSortingOrder(150); }

    // Static because it is called while the members are still being initialised. The tests lean on
    // these numbers: a pickaxe multiplier of 1.5, a powerful factor of 2, and 3 energy per 60
    // seconds up to 20.
    static GameOptions Options() {
        GameOptions options = Tuned(R"({
            "tools": {"pickaxe": [{"level": 1, "renderDamageMultiplier": 1.5}]},
            "character": {"boosters": [{"type": "powerful", "duration": 90, "factor": 2}]},
            "collectables": {"values": [{"type": "energy", "maxAmount": 20, "amountPerTime": 3, "amountTimeSeconds": 60}]}})");
        options.Assets["templates/Greeting.json"] =
            R"({"Text": {}, "TextLocalizationBehaviour": {"text": ".", "key": "lvl"}})";
        options.Assets["templates/Lively.json"] = R"({"template": "Kit/Button",
            "ContextButtonBehaviour": {"idleBouncing": true, "animatorController": "Kit/Button"}})";
        return options;
    }

    template <class Widget>
    Ref<Widget> Add(std::string_view path) {
        return Template::Load(path).Instantiate<Widget>(stage);
    }

    static WorldStore Store() { return Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore(); }

    // Members are destroyed in reverse order, so the stage goes first, then the game, and last
    // this list, which a sound listener writes to.
    std::vector<AudioTrackType> sounds;
    Game game{Options()};
    Ref<SceneObject> stage = SceneObject::Create("Stage");
};

TEST(FlyingIcons, TheirNumberGrowsSlowlyWithTheAmount) {
    // The count is not a steady climb. Up to 11 the tested amounts give one icon apiece, 100 gives
    // 20, and 101 drops back to 11. A negative amount gives none.
    const std::pair<int, int> cases[] = {{-3, 0}, {7, 7}, {11, 11}, {100, 20}, {101, 11}, {1000, 20}, {5000, 15}};
    for (const auto& [amount, icons] : cases)
        EXPECT_EQ(AppendCollectablesView::FetchRenderValue(amount), icons) << amount;
}

TEST_F(Widgets, AGainCountsUpAsItsIconsArriveAndANewerAmountWins) {
    const auto cell = Add<CollectableCellView>("Widgets/CollectableCell");
    const auto view = Add<AppendCollectablesView>("Widgets/FlyingCollectables");
    view->SetViews({{Coal, cell}});
    Give(game, Coal, 10);

    const Task<> show = view->AppendAsync(Coal, 7, Store());
    // Arrives while the 7 are still in flight. At 0.6 seconds the cell shows 3 and the task is
    // open; once it has ended the cell must stand at the newer 12.
    view->UpdateAmount({Collectable{Coal, 12}});
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("Stage/Amount"), "3");
    EXPECT_FALSE(show.IsCompleted());
    game.Wait(0.5);
    EXPECT_EQ(show.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(game.Texts("Stage"), ElementsAre("12", "+7"));
    EXPECT_TRUE(game.FindAll("Stage/FlyingIcon").empty());
}

TEST_F(Widgets, AFlightEndsWhenItsScreenIsDestroyedAwakeOrNot) {
    for (const bool isActive : {true, false}) {
        // Set before the view is added, so in the second round the view is created below an
        // inactive stage.
        stage->SetActive(isActive);
        const auto view = Add<AppendCollectablesView>("Widgets/FlyingCollectables");
        const Task<> show = view->AppendAsync(Wood, 5, Store());
        game.Wait(0.3);
        view->Owner().Destroy();
        game.Step(3);
        // A caller may be awaiting the flight, so destroying the view must complete the task and
        // not leave it pending.
        EXPECT_EQ(show.Status(), TaskStatus::Succeeded) << isActive;
    }
}

TEST_F(Widgets, ACostRenderedBeforeItWakesTellsALateListenerWhereToGo) {
    stage->SetActive(false);
    const auto cost = Add<CollectableCostView>("Widgets/CostCell");
    // The stage is switched off, and a search that skipped inactive objects would find no text.
    const auto amount = cost->Owner().GetComponentInChildren<Text>(Inactive::Include);
    // Three held against a cost of three gives the colour of a cost that is met. One held must
    // then change both the text, to "1/3", and the colour.
    cost->Render(Collectable{Wood, 3}, 3, game.State());
    const Color met = amount->Color();
    cost->Render(Collectable{Wood, 3}, 1, game.State());
    EXPECT_EQ(amount->Value(), "1/3");
    EXPECT_NE(amount->Color(), met);

    // Levels count from 0 here but are shown from 1, hence "LVL 1" below.
    cost->Render(ToolType::Pickaxe, 0, true);
    stage->SetActive(true);
    game.Step();
    EXPECT_EQ(game.TextOf("Stage"), "LVL\u00A01");
    game.Tap("Stage/CostCell");
    // The listener is asked after the tap and still has its result at once, so the cost view has
    // to remember the last click.
    EXPECT_EQ(cost->ClickListener().FirstAsync().Result(), (FocusTarget{"smithy", ObjectType::Building}));
}

// Every cell that shows a cost has room for five digits, written out whole: an amount alone, and in a trade's slot five
// held against what it asks.
TEST_F(Widgets, EveryCostCellShowsFiveDigitsWhole) {
    // A Width of 0 keeps the cell's own size, and a Held of -1 marks a cost shown alone, without a
    // held amount before it.
    const struct {
        const char* Cell;
        float Width;
        int Held;
        const char* Shown;
        int Cost;
    } cases[] = {{"Widgets/CostCell", 0, -1, "88888", 88888},
                 {"Buildings/Views/UpgradeCost", 0, -1, "88888", 88888},
                 {"Widgets/MissingCell", 0, -1, "88888", 88888},
                 {"Widgets/MissingCell", 136, 12345, "12345/20", 20}};
    for (const auto& [cell, width, held, shown, amount] : cases) {
        const auto cost = Add<CollectableCostView>(cell);
        const auto rect = cost->Owner().GetComponent<RectTransform>();
        if (width > 0) rect->SetSize(LayoutAxis::Horizontal, width);
        if (held < 0) {
            cost->Render(Collectable{Wood, amount}, true, game.State());
        } else {
            cost->Render(Collectable{Wood, amount}, held, game.State());
        }
        game.Step();
        EXPECT_THAT(game.Texts("Stage"), ElementsAre(shown)) << cell;
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << cell << " " << rect->Size().X;
        // MissingCell appears twice in the cases, so the width is part of the name to keep both
        // pictures.
        KeepShot(game, Format("cost-cell-{0}-{1}.png", ToLowerAscii(cost->Owner().Name()), rect->Size().X));
        // The next round expects its own text alone on the stage, so this cell has to be gone, and
        // the step lets that happen.
        cost->Owner().Destroy();
        game.Step();
    }
}

TEST_F(Widgets, EnergyShowsItsCountdownOnlyWhileItRefills) {
    // Fills up to exactly 20, however much the world began with.
    Give(game, Energy, 20 - game.Held(Energy));
    game.Wait(1.1);
    Add<CollectableRecoveryView>("Widgets/EnergyCell")->Render(Energy, Store());
    game.Step();
    EXPECT_THAT(game.Texts("Stage"), ElementsAre("20/20"));
    Give(game, Energy, -5);
    game.Wait(12);
    // Twelve of the 60 seconds have passed, which leaves 48, or 49 by a hair of timing. No refill
    // has come yet, so the 5 taken from 20 still show as 15.
    EXPECT_THAT(game.Texts("Stage"), ElementsAre("+3", testing::AnyOf("48s", "49s"), "15/20"));
}

TEST_F(Widgets, AHitShowsItsBarAndAScaledNumber) {
    const auto target =
        Template::Load("Widgets/Damage").Instantiate<DamageViewBehaviour>({}, game.Player()->Position(), Quaternion{});
    target->Initialize(Store());
    target->RenderHealth(0.5f, HealthViewColor::Red);
    target->RenderDamage(7, 1, ToolType::Bow);
    auto& boosters = game.Resolve<IBoosterService>();
    // The booster starts after the bow's hit, so it bears on the pickaxe's hit alone: 5 times 1.5
    // times 2 gives the 15 expected below.
    boosters.SetEnabled(BoosterType::Powerful);
    boosters.Append(TimeSpan::FromMinutes(1), BoosterType::Powerful);
    target->RenderDamage(5, 1, ToolType::Pickaxe);
    game.Wait(0.2);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"-11", "15"}));

    target->HideHealth();
    game.Wait(0.1);
    // Shown again a moment after the hiding began. The bar must still be there after 1.2 seconds,
    // so the earlier hiding may not finish over the new showing, while the damage numbers have
    // left by then.
    target->RenderHealth(0.2f, HealthViewColor::Red);
    game.Wait(1.2);
    EXPECT_TRUE(game.IsVisible("HealthBar"));
    EXPECT_TRUE(game.FindAll("DamageNumber").empty());
    target->HideHealth();
    game.Wait(0.3);
    EXPECT_FALSE(game.IsVisible("HealthBar"));
}

TEST_F(Widgets, TheSafeAreaGivesWayToTheBannerUnlessThePlayerIsPremium) {
    const RectTransform& area = RectTransform::Of(Add<OverlayBannerSafeArea>("Widgets/BannerSafeArea")->Owner());
    auto& sdk = game.Resolve<IVeloraService>();
    sdk.Banner(true);
    game.Step();
    EXPECT_NEAR(area.Height(), 1920 - 180, 0.1);
    sdk.EnablePremium();
    // No step lies between the purchase and this reading, so the area has to take back the
    // banner's 180 at once.
    EXPECT_NEAR(area.Height(), 1920, 0.1);
}

TEST_F(Widgets, AToggleFlipsAndATextTakesItsParameters) {
    const auto toggle = Add<ToggleBehaviour>("Widgets/Toggle");
    toggle->Initialize(true);
    // Asked for before the tap, so that it catches the first flip. The toggle starts on, which
    // makes that flip false.
    const Task<bool> next = toggle->ToggleListener().FirstAsync();
    Add<TextLocalizationBehaviour>("Greeting")->SetParams(4);
    game.Step();
    game.Tap("Stage/Toggle");
    EXPECT_FALSE(next.Result());
    EXPECT_TRUE(game.IsVisible("Stage/Toggle/Off"));
    EXPECT_EQ(game.TextOf("Stage/Greeting"), "Lvl\u00A04");
}

TEST_F(Widgets, AButtonClicksAloudAndGoesBackToItsIdleMotion) {
    const auto button = Add<ContextButtonBehaviour>("Lively");
    game.Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe(
        this, [&](AudioTrackType track) { sounds.push_back(track); });
    game.Step();
    game.Tap("Stage/Lively");
    game.Tap("Stage/Lively");
    game.Wait(0.5);
    EXPECT_THAT(sounds, testing::Contains(AudioTrackType::Tap1));
    EXPECT_EQ(button->Owner().GetComponent<Animator>()->CurrentState(), "Bouncing");

    int clicks = 0;
    // Subscribes after both taps and still counts two, so the listener has to replay earlier
    // clicks to a late subscriber. Disposing at once ends the subscription before the local
    // counter it refers to goes away.
    button->ClickListener().Subscribe([&] { ++clicks; }).Dispose();
    EXPECT_EQ(clicks, 2);
}

}  // namespace

}  // namespace Borea
