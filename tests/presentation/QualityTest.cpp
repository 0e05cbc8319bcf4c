/*
 * Checks how processor count, memory and platform decide the quality tier. The first test rewrites
 * the facts between calls to a service built by hand; the second starts a whole Game on weak
 * hardware.
 */
#include <gmock/gmock.h>

#include "RecordingLogger.h"
#include "presentation/quality/PipelineQualityService.h"
#include "support/Game.h"

namespace Borea {
namespace {

using enum QualityType;

TEST(Quality, TheTierFollowsProcessorsAndMemory) {
    Application app;
    RecordingLogger log;
    PipelineQualityService quality{log, {}};
    PlatformFacts& device = app.Instance<PlatformFacts>();
    // The weaker of the two facts decides: 8 processors with 8191 MB give Medium, and 5 with 16384
    // MB still give Low.
    const std::tuple<int, int, QualityType> cases[] = {{8, 8192, High},    {8, 8191, Medium}, {8, 4095, Low},
                                                       {7, 16384, Medium}, {6, 4096, Medium}, {5, 16384, Low}};
    for (const auto& [processors, megabytes, tier] : cases) {
        device.ProcessorCount = processors;
        device.MemoryMegabytes = megabytes;
        EXPECT_EQ(quality.QualityType(), tier) << processors << ", " << megabytes;
    }

    // The last case left 5 processors, yet the warning below names High: here the platform
    // outranks the counts.
    device.Kind = PlatformKind::Apple;
    app.Instance<Screen>().SetTargetFrameRate(30);
    quality.AdjustQuality();
    EXPECT_THAT(log.Warnings, testing::ElementsAre("[Quality]: Asset High not found. Skipping..."));
    EXPECT_EQ(app.Instance<Screen>().TargetFrameRate(), 60);
}

TEST(Quality, AWeakDeviceStartsOnTheLowTier) {
    Game game{{.Facts = {.ProcessorCount = 4}}};
    EXPECT_EQ(game.App().Instance<RenderSettings>().Quality, RenderQuality::Low);
}

}  // namespace
}  // namespace Borea
