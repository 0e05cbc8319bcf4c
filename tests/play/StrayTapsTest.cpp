#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/ui/RectTransform.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "play/bot/ChapterWorlds.h"
#include "support/Game.h"
#include "support/Languages.h"
#include "support/Shots.h"

namespace Borea {
namespace {

/// Home at the start of the third chapter, on a phone in German, with the road to Varada open.
class StrayTaps : public testing::Test {
protected:
    StrayTaps() {
        _game.RestartWith({}, [](Properties::Builder& properties) {
            ParamsIndex::Builder features{OrBlank(properties.ParamsIndex)};
            features.ChangeCityEnabled = true;
            features.ShopEnabled = true;
            properties.ParamsIndex = features.Build();
        });
    }

    /// Walks up to the settler, following him, until his talk button can be tapped.
    void FollowUntilTalkable(const std::string& id) {
        const auto canTalk = [&] { return _game.CanTap(id + "/TalkButton"); };
        for (int tries = 0; tries < 40 && !canTalk(); ++tries) {
            _game.WalkTo(id, {.Within = 1.2f, .Until = canTalk});
            _game.Wait(0.5);
        }
        ASSERT_TRUE(canTalk());
    }

    Vector2 Middle(std::string_view path) const {
        return RectTransform::Of(*Game::FindFirst(path)).WorldRect().Center();
    }

    Game _game{InLanguage("de", {.Size = {540, 960}})};
};

// The arrow that goes on stands over the travel button: the tap after the last line goes nowhere, instead of home.
TEST_F(StrayTaps, TheDialoguesLastTapGoesNoFurther) {
    _game.RestartAtQuest("talk-smith-road", WhatTheSecondChapterLeaves);
    _game.Wait(3);
    FollowUntilTalkable("smith");
    _game.Tap("smith/TalkButton");
    _game.WaitUntil([&] { return _game.CanTap("Continue"); }, 5);
    _game.Wait(0.5);
    const Vector2 arrow = Middle("Speech/Marker");
    ASSERT_TRUE(RectTransform::Of(*Game::FindFirst("HomeHud/Travel")).WorldRect().Contains(arrow));
    KeepShot(_game, "dialogue-arrow-over-travel");

    // Each line is read, and the arrow tapped; after the last, once more, a fifth of a second later.
    for (int lines = 0; lines < 12 && _game.IsVisible("Continue"); ++lines) {
        _game.TapAt(arrow);
        _game.Step(12);
        if (!_game.IsVisible("Continue")) {
            _game.TapAt(arrow);
            break;
        }
        _game.Wait(0.5);
    }
    _game.Wait(3);
    EXPECT_EQ(_game.State()->Locality, LocalityType::Home) << "travelled without being asked";
    EXPECT_NE(_game.State()->Journal->ActiveQuestId, "talk-smith-road");
    KeepShot(_game, "dialogue-after-last-tap");
}

// A settler on his way home stops once his talk button is up, so that it stays under the finger, and stands while
// he is talked to; then he goes on.
TEST_F(StrayTaps, AWalkingSettlerWaitsForHisTalk) {
    _game.RestartAtQuest("talk-smith-road", [](World::Builder& world) {
        WhatTheSecondChapterLeaves(world);
        Npc::Builder smith{*First(world.Npc, HasId("smith"))};
        smith.Position = {25, 0, -3};
        smith.CurrentLocationId = "bonfire";
        smith.NextLocationId = "smithy";
        world.Npc = Replacing(world.Npc, HasId("smith"), smith.Build());
    });
    const auto smith = [&] { return _game.FindInWorld("smith")->Position(); };
    _game.Wait(1);
    const Vector3 setOut = smith();
    const auto isUp = [&] { return _game.IsVisible("smith/TalkButton"); };
    for (int tries = 0; tries < 40 && !isUp(); ++tries) _game.WalkTo("smith", {.Within = 1.2f, .Until = isUp});
    ASSERT_TRUE(isUp());
    ASSERT_GT(Distance(smith(), setOut), 1) << "he is under way";

    const Vector3 stopped = smith();
    // The button has grown, and the camera has come to rest behind the character.
    _game.Wait(1);
    ASSERT_TRUE(_game.IsVisible("smith/TalkButton")) << "his button went off with him";
    const Vector2 button = Middle("smith/TalkButton");
    _game.Wait(1.5);
    EXPECT_LT(Distance(smith(), stopped), 0.05f) << "he walked on while his button was up";
    EXPECT_LT(Distance(Middle("smith/TalkButton"), button), 2.f);
    KeepShot(_game, "settler-waits-for-talk");
    _game.Tap("smith/TalkButton");
    _game.WaitUntil([&] { return _game.CanTap("Continue"); }, 5);
    _game.Wait(1.5);
    EXPECT_LT(Distance(smith(), stopped), 0.05f) << "he walked on during his own talk";
    KeepShot(_game, "settler-stands-in-talk");
    for (int lines = 0; lines < 12 && _game.IsVisible("Continue"); ++lines) {
        _game.Tap("Continue");
        _game.Wait(0.6);
    }
    _game.WaitUntil([&] { return Distance(smith(), stopped) > 0.5f; }, 10);
}

}  // namespace
}  // namespace Borea
