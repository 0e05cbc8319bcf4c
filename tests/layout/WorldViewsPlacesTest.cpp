#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/overlays/IUiService.h"
#include "inspection/ScreenRects.h"
#include "layout/LayoutCheck.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "play/bot/ChapterWorlds.h"
#include "support/ExpeditionPlayer.h"
#include "support/Game.h"
#include "support/Languages.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "support/WorldViewWatch.h"
#include "ui/damage/DamageView.h"
#include "world/IExpeditionsService.h"

// The places where views over the world were seen under the HUD, over each other or cut by the screen's edge, from the
// follow camera at five sizes of window. Each place names the view it is there for, and fails if it does not see it.
// Most put two views or more together, as the game shows them, so that one laid over another is seen.

namespace Borea {
namespace {

using enum BuildingType;

struct Place {
    const char* Name;
    const char* Quest;
    std::function<void(World::Builder&)> World;
    /// Where the character stands.
    const char* At;
    float Within = 1.5f;
    /// Who comes there too, from the fire, to be talked to.
    const char* Waits = nullptr;
    /// A part of the name of the view that the place is there for ("Upgrade/Canvas"), which it must see.
    const char* Sees = "";
};

const Place Places[] = {
    {"bonfire-upgrade", "upgrade-bonfire",
     [](World::Builder& world) { Stand(world, {Standing("bonfire", Bonfire, 1)}); }, "bonfire", 2.5f, nullptr,
     "Upgrade/Canvas"},
    {"dormitory-built", "build-dormitory",
     [](World::Builder& world) {
         Stand(world, {Standing("bonfire", Bonfire, 2), Standing("smithy", Smithy)});
         world.Activities = {Share(Activity{ActivityType::Build, "dormitory-1", DateTime::Now()})};
     },
     "dormitory-1", 2.5f, nullptr, "BuildTimer/Canvas"},
    {"smith-at-the-smithy", "talk-smith-forge", WhatTheFirstChapterLeaves, "smithy", 2.5f, "smith", "Panel/Root/Talk"},
    {"trader-at-the-trading-post", "talk-trader", WhatTheFirstChapterLeaves, "trading-post", 2.5f, "trader",
     "Panel/Root/Talk"},
    // At its door, where its upgrade shows.
    {"dormitory-standing", "upgrade-dormitory", WhatTheFirstChapterLeaves, "Dormitory/Entrance", 0.15f, nullptr,
     "Upgrade/Canvas"},
    // The kitchen's panel over its roof, among the workshops of the second chapter.
    {"kitchen-at-work", "collect-steak", WhatTheSecondChapterLeaves, "kitchen", 3, nullptr, "FactoryPanel/Canvas"},
    // At the dormitory's door below the kitchen at work: the dormitory's upgrade, the kitchen's panel over its roof.
    {"dormitory-below-the-kitchen", "collect-steak", WhatTheSecondChapterLeaves, "Dormitory/Entrance", 0.15f, nullptr,
     "Upgrade/Canvas"},
    // Logs brought to the sawmill: its panel over its roof, the giveaway beside it, the character at its input.
    {"sawmill-input", "collect-plank", WhatTheFirstChapterLeaves, "Sawmill/InputArea", 0.3f, nullptr,
     "FactoryPanel/Canvas"},
    // The mine's button to its levels, over the adit, with the firs round it.
    {"mine-entrance", "collect-goldOre-1", WhatTheSecondChapterLeaves, "Mine/Entrance", 0.15f, nullptr,
     "ExpeditionButton/Canvas"},
    // The share of the pond's ice taken, over the pond, as the character cuts it.
    {"ice-being-cut", "collect-waterbucket", WhatTheSecondChapterLeavesAtTheCamp, "home-ice", 1, nullptr,
     "Progress/Canvas"},
    // As much ice as can be carried, "MAX" over the character, at the smelter's costs on the ground.
    {"ice-at-the-smelter", "collect-waterbucket",
     [](World::Builder& world) {
         WhatTheSecondChapterLeavesAtTheCamp(world);
         Character::Builder character{*world.Character};
         character.Collectables = character.Collectables.With(Collectable::Of(CollectableType::Aufeis, 40));
         world.Character = character.Build();
     },
     "SmelterSink", 1, nullptr, "Root/Max"},
    // The giveaway beside the trading post, its bubble among the market's buildings, the trader come from the fire.
    {"giveaways-at-the-market", "talk-trader", WhatTheFirstChapterLeaves, "TradingPost/Entrance", 2.5f, "trader",
     "Ads/Canvas"},
    // Where the counter's takings are picked up: how many there are over the pile, and the giveaway beside it.
    {"counter-takings", "use-corn", WhatTheFirstChapterLeaves, "Counter/Output", 0.15f, nullptr, "PileAmount/Canvas"},
};

/// A window and the language of the game played in it.
struct Played {
    Engine::PixelSize Size;
    const char* Language;
};

/// The five sizes in English, and the windows that players played in, in the languages that they played in.
const Played Windows[] = {
    {{540, 960}, "en"}, {{720, 1280}, "en"}, {{1080, 1920}, "en"}, {{480, 1120}, "en"}, {{768, 1024}, "en"},
    {{360, 800}, "fr"}, {{540, 960}, "it"},  {{1200, 1920}, "fr"}, {{412, 915}, "pt"},  {{600, 1024}, "de"},
    {{540, 960}, "de"}, {{360, 800}, "it"},  {{540, 960}, "pt"},   {{600, 1024}, "pt"}, {{412, 915}, "de"},
};

class WorldViewsAt : public testing::TestWithParam<Engine::PixelSize> {};
class WorldViewsPlayedAt : public testing::TestWithParam<Played> {};

// Each view that a place shows keeps off the HUD, off the others and off the character, who stands still there, and
// stays by what it belongs to.
TEST_P(WorldViewsPlayedAt, KeepClearOfTheHudOfEachOtherAndOfTheCharacter) {
    const auto [size, language] = GetParam();
    Game game{InLanguage(language, {.Size = size, .QuestLine = true})};
    for (const Place& place : Places) {
        game.RestartAtQuest(place.Quest, place.World);
        auto& ui = game.Resolve<IUiService>();
        // Offers come at moments of their own; a player closes them.
        const auto closeEverything = [&] {
            game.WaitUntil([&] {
                for (const auto& open : ui.Overlays()) open->CloseAsync().Forget();
                return ui.Overlays().empty();
            });
        };
        closeEverything();
        // A walk that a screen breaks off goes on once it is closed.
        for (int leg = 0; leg < 5; ++leg) {
            closeEverything();
            game.WalkTo(place.At,
                        {.Within = place.Within, .Until = [&] { return !ui.Overlays().empty(); }, .Limit = 120});
            if (ui.Overlays().empty()) break;
        }
        if (place.Waits) {
            game.WaitUntil(
                [&] {
                    const auto who = game.FindInWorld(place.Waits);
                    return who && Distance(who->Position(), game.Player()->Position()) < 4;
                },
                90);
        }
        game.Wait(1.5);
        closeEverything();
        game.Wait(0.5);

        WorldViewWatch watch;
        watch.Look();
        const std::string name = Format("views/{0}-{1}-{2}x{3}", place.Name, language, size.Width, size.Height);
        KeepShot(game, name);
        EXPECT_TRUE(std::ranges::any_of(watch.LastSeen(),
                                        [&](const std::string& view) { return view.find(place.Sees) != view.npos; }))
            << name << " sees no view named \"" << place.Sees << "\"\n"
            << watch.Summary();
        EXPECT_TRUE(watch.Overlaps().empty()) << name << "\n" << watch.Summary();
        EXPECT_TRUE(watch.OverTheCharacter().empty()) << name << "\n" << watch.Summary();
        EXPECT_TRUE(watch.Strays().empty()) << name << "\n" << watch.Summary();
    }
}

/// Where in the world, at the depth of the character's chest, a point of the screen lies: `at` is a share of the
/// screen's width and height from its lower left.
Vector3 WorldPointAt(Game& game, Engine::PixelSize size, Vector2 at) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    const Vector2 wanted{at.X * static_cast<float>(size.Width), at.Y * static_cast<float>(size.Height)};
    const Vector3 right = camera->Owner().Right(), up = camera->Owner().Up();
    Vector3 point = game.Player()->Position() + Vector3::Up * 1.5f;
    // The screen is near enough to flat over a few metres that two steps come within a pixel.
    for (int step = 0; step < 3; ++step) {
        const Vector3 here = camera->WorldToScreenPoint(point);
        const float perRight = camera->WorldToScreenPoint(point + right).X - here.X;
        const float perUp = camera->WorldToScreenPoint(point + up).Y - here.Y;
        point = point + right * ((wanted.X - here.X) / perRight) + up * ((wanted.Y - here.Y) / perUp);
    }
    return point;
}

// A raid in the robbers' cave: the panel of a stand that offers a gift, and then, beside it, numbers of hits shown
// beside the expedition HUD's left column, low on the screen where the tools and the boosters are, and in the middle
// of the fight. Each keeps off the HUD and off the others, the panel off the character at it too, and the panel and the
// numbers in the middle are seen.
TEST_P(WorldViewsAt, ARaidsStandAndDamageNumbersKeepClear) {
    const Engine::PixelSize size = GetParam();
    GameOptions options = Tuned();
    options.Size = size;
    Game game{options};
    OpenTheRobbersHideouts(game);
    ExpeditionPlayer{game}.Play(LocalityType::RobbersCave);
    CloseEveryScreen(game);
    game.WalkTo("Stands/East", {.Within = 1.5f});
    game.Wait(1.5);
    {
        WorldViewWatch watch;
        watch.Look();
        const std::string name = Format("views/raid-stand-{0}x{1}", size.Width, size.Height);
        KeepShot(game, name);
        EXPECT_TRUE(watch.LastSeen().contains("Stands/East/Panel")) << name << ": the stand's panel is not seen\n"
                                                                    << watch.Summary();
        EXPECT_TRUE(watch.Overlaps().empty()) << name << "\n" << watch.Summary();
        EXPECT_TRUE(watch.OverTheCharacter().empty()) << name << "\n" << watch.Summary();
    }

    const Engine::Template number = Engine::Template::Load("Widgets/DamageNumber");
    for (const bool powerful : {false, true}) {
        for (const float x : {0.06f, 0.15f, 0.5f}) {
            for (const float y : {0.12f, 0.25f, 0.4f, 0.55f}) {
                const ToolType tool = powerful ? ToolType::Pickaxe : ToolType::Bow;
                number.Instantiate<DamageView>({}, WorldPointAt(game, size, {x, y}), Quaternion{})
                    ->Render(powerful ? 1250 : 48, powerful, tool);
            }
        }
        // At its largest: a shot's number has grown, a blow's has risen.
        game.Wait(powerful ? 0.5 : 0.25);
        WorldViewWatch watch;
        watch.Look();
        const std::string name =
            Format("views/raid-damage{0}-{1}x{2}", powerful ? "-powerful" : "", size.Width, size.Height);
        KeepShot(game, name);
        EXPECT_TRUE(watch.LastSeen().contains("DamageNumber")) << name << ": no number is seen\n" << watch.Summary();
        EXPECT_TRUE(watch.Overlaps().empty()) << name << "\n" << watch.Summary();
        game.Wait(1.5);
    }
}

/// What the pictures at or below the object of the HUD cover on the screen.
std::optional<Engine::Rect> PicturesOf(const std::string& path) {
    using namespace Engine;
    std::optional<Rect> covered;
    const std::vector<Ref<SceneObject>> found = InterfaceDriver::FindAll(path);
    if (found.empty()) return covered;
    const SceneObject& top = *found.front();
    const Ref<Canvas> root = Canvas::RootOf(top);
    for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
        const auto* graphic = dynamic_cast<const Graphic*>(shown.Widget);
        if (!graphic || graphic->Alpha() * shown.Context.Opacity < 0.05f) continue;
        if (&graphic->Owner() != &top && !graphic->Owner().IsChildOf(top)) continue;
        const auto rect = ScreenRectOf(*graphic);
        if (!rect) continue;
        covered = covered ? Rect::Between(
                                {std::min(covered->X, rect->X), std::min(covered->Y, rect->Y)},
                                {std::max(covered->Max().X, rect->Max().X), std::max(covered->Max().Y, rect->Max().Y)})
                          : *rect;
    }
    return covered;
}

// The row at the top left, with the settings, the settlers and the food, and the money at the top right: the coin's
// icon keeps off the end of the food's gauge.
TEST_P(WorldViewsAt, TheTopCornersOfTheHudKeepApart) {
    const Engine::PixelSize size = GetParam();
    Game game{{.Size = size, .QuestLine = true}};
    game.RestartAtQuest("talk-mayor-4", WhatTheSecondChapterLeaves);
    // With the shop open, the gems stand beside the coins.
    auto& user = game.Resolve<IUserService>();
    Properties::Builder properties{*user.Latest()->Properties<Properties>()};
    properties.ParamsIndex = Share(ParamsIndex{.ShopEnabled = true});
    user.UpdateAsync(properties.Build()).Forget();
    game.Wait(1);
    CloseEveryScreen(game);
    ASSERT_TRUE(game.IsVisible("HomeHud/Money/Gems"));
    const auto town = PicturesOf("HomeHud/Town"), money = PicturesOf("HomeHud/Money");
    ASSERT_TRUE(town && money);
    ASSERT_TRUE(game.IsVisible("HomeHud/Town/Hunger")) << "the food's gauge shows";
    ASSERT_TRUE(game.IsVisible("HomeHud/Town/People")) << "the settlers' count shows";
    KeepShot(game, Format("hud/corners-{0}x{1}", size.Width, size.Height));
    EXPECT_LT(town->Max().X, money->X) << "the top left ends at " << town->Max().X << ", the money starts at "
                                       << money->X;
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorldViewsAt, testing::ValuesIn(EverySize),
                         [](const auto& info) { return Format("{0}x{1}", info.param.Width, info.param.Height); });
INSTANTIATE_TEST_SUITE_P(Windows, WorldViewsPlayedAt, testing::ValuesIn(Windows), [](const auto& info) {
    return Format("{0}_{1}x{2}", info.param.Language, info.param.Size.Width, info.param.Size.Height);
});

}  // namespace
}  // namespace Borea
