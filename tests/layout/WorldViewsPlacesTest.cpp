#include <gmock/gmock.h>

#include "framework/overlays/IUiService.h"
#include "play/bot/ChapterWorlds.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/WorldViewWatch.h"

// The places where views over the world were seen under the HUD or over each other, from the follow camera at the
// three sizes of window.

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
};

const Place Places[] = {
    {"bonfire-upgrade", "upgrade-bonfire",
     [](World::Builder& world) { Stand(world, {Standing("bonfire", Bonfire, 1)}); }, "bonfire", 2.5f},
    {"dormitory-built", "build-dormitory",
     [](World::Builder& world) {
         Stand(world, {Standing("bonfire", Bonfire, 2), Standing("smithy", Smithy)});
         world.Activities = {Share(Activity{ActivityType::Build, "dormitory-1", DateTime::Now()})};
     },
     "dormitory-1", 2.5f},
    {"smith-at-the-smithy", "talk-smith-forge", WhatTheFirstChapterLeaves, "smithy", 2.5f, "smith"},
    {"trader-at-the-trading-post", "talk-trader", WhatTheFirstChapterLeaves, "trading-post", 2.5f, "trader"},
    {"dormitory-standing", "upgrade-dormitory", WhatTheFirstChapterLeaves, "dormitory-1", 2.5f},
};

class WorldViewsAt : public testing::TestWithParam<Engine::PixelSize> {};

TEST_P(WorldViewsAt, KeepClearOfTheHudAndOfEachOther) {
    const Engine::PixelSize size = GetParam();
    Game game{{.Size = size, .QuestLine = true}};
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
        const std::string name = Format("views/{0}-{1}x{2}", place.Name, size.Width, size.Height);
        KeepShot(game, name);
        EXPECT_TRUE(watch.Overlaps().empty()) << name << "\n" << watch.Summary();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorldViewsAt,
                         testing::Values(Engine::PixelSize{540, 960}, Engine::PixelSize{720, 1280},
                                         Engine::PixelSize{1080, 1920}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.Width, info.param.Height); });

}  // namespace
}  // namespace Borea
