#include "buildings/Town.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "support/Languages.h"
#include "ui/overlays/RewardOverlay.h"

// The screens of Home that name goods, buildings and tools, in every language the game speaks.

namespace Borea {
namespace {

using enum CollectableType;
using testing::IsEmpty;

/// Home with the smithy built and its smith at work, a dormitory that can grow, the bridge to the station built, and
/// the sawmill's and the train's sinks open. The character has no tools yet.
class InterfaceTexts : public Town, public testing::WithParamInterface<const char*> {
protected:
    InterfaceTexts() : Town(InLanguage(GetParam(), Tuned())) {
        Prepare([](World::Builder& world) {
            BuildTheSmithyTown(world);
            world.Collectables = {Collectable::Of(Soft, 40), Collectable::Of(Hard, 5)};
        });
        WaitForTheSmithAtWork();
    }

    /// Fails on every text of the screen that overflows its box or lacks a glyph, and keeps the picture.
    void Check(const std::string& screen) {
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << screen;
        KeepShot(game, screen + "-" + GetParam() + ".png");
    }

    const std::string language = GetParam();
};

TEST_P(InterfaceTexts, FitTheirBoxesAndHaveEveryGlyph) {
    // The sinks ask for wood and stone, which the character does not carry yet.
    game.Store().Dispatch(SinkUnlocked{"sawmill-sink"});
    game.WalkTo("sawmill-sink", {.Within = 3.5f});
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("sawmill-sink"));
    Check("sink");
    StepAway();

    game.Store().Dispatch(TrainRidesUnlock{});
    game.WalkTo("train-append-sink", {.Within = 3.5f});
    game.Wait(1);
    Check("train");
    StepAway();

    // The road sign's button, which names the city.
    game.RestartWith([](World::Builder& world) {
        world.Signs = world.Signs.Without(HasId("sign-to-varada")).With(Share(Sign{"sign-to-varada", true}));
    });
    game.WalkTo("sign-to-varada", {.Within = 1.5f});
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("Signs/Go"));
    Check("sign");
    StepAway();

    // The home bar, unfolded, with goods of every sort.
    for (const CollectableType type : {Wood, Stone, Iron, Plank, Nail, Rope, Coal, GoldOre, Kerosene})
        Give(game, type, 30);
    game.Wait(0.5);
    if (game.CanTap("Carried/Unfold")) game.Tap("Carried/Unfold");
    game.Wait(0.5);
    Check("hud");

    Approach("Smithy");
    game.WaitUntil([&] { return game.IsVisible("Smithy/Upgrade"); }, 5);
    game.Wait(0.5);
    Check("tool");
    StepAway();

    Approach("Dormitory");
    game.WaitUntil([&] { return game.IsVisible("Dormitory/Upgrade"); }, 5);
    game.Wait(0.5);
    Check("upgrade");
    StepAway();

    // One good is named in the title; several stand under a common one.
    const std::vector<RewardOverlayContext> rewards{
        {Collectable::Of(AntidoteSage, 1), false},
        {List<Collectable>{Collectable::Of(Plank, 4), Collectable::Of(WaterBucket, 2),
                           Collectable::Of(PoisonSleeping, 1)},
         false}};
    for (size_t index = 0; index < rewards.size(); ++index) {
        auto& ui = game.Resolve<IUiService>();
        const auto reward = ui.OpenOverlayAsync<RewardOverlay>(rewards[index], OpenType::Stack);
        game.WaitUntil([&] { return reward.IsCompleted(); }, 5);
        game.Wait(1.5);
        EXPECT_TRUE(game.IsVisible("RewardOverlay"));
        Check("reward-" + std::to_string(index + 1));
        const Task<> closing = ui.CloseAsync(ui.Overlays().back());
        game.WaitUntil([&] { return closing.IsCompleted(); });
        game.Wait(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceTexts, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
