/*
 * Visits buildings of a fully built town and checks their popups, badges, animations, sounds and
 * focus targets. The fixture restarts its game with everything built before a test body runs, and
 * each test gets its own fixture, so nothing carries over between them. The tests then walk up to
 * a building or find its object directly, let the game run until something shows, and compare.
 * Some also keep a picture, which is not itself compared with anything here.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/Tuning.h"

// What the buildings of the town that we ship show and sound as a player comes by them.

namespace Borea {
namespace {

using enum CollectableType;

class HomeBuildings : public testing::Test {
protected:
    HomeBuildings() { game.RestartWith(BuildEverything); }

    /// The object of a lookup, once it has run.
    Ref<IRenderObject> Find(const std::string& id, ObjectType type) {
        // The lookup is a task, so the game is kept running until it completes, and only then is
        // its result read.
        const auto found = game.Resolve<IRenderService>().FindAsync(id, type);
        game.WaitUntil([&] { return found.IsCompleted(); }, 2);
        return found.Result();
    }

    Game game;
};

TEST_F(HomeBuildings, TheGiveawaysOfferTheirRowsBesideTheirBuildings) {
    const struct {
        const char* Building;
        const char* Amount;
    } giveaways[] = {
        {"TradingPost", "+10"},
        {"Smithy", "+8"},
        {"Counter", "+150"},
        // Without a quest to place it, each falls back on the row that reaches furthest.
        {"TrainRides/Ads/Plank", "+6"},
        {"TrainRides/Ads/Stone", "+6"},
    };
    for (const auto& [building, amount] : giveaways) {
        const std::string name = building;
        // A building's name gets "/Ads" added, so "Smithy" becomes "Smithy/Ads", while
        // "TrainRides/Ads/Plank" already leads to its own giveaway and stays as it is.
        const std::string ads = name.find("/Ads/") != std::string::npos ? name : name + "/Ads";
        game.WalkTo(ads + "/Near", {.Within = 0.5f});
        game.WaitUntil([&] { return game.IsVisible(ads + "/Canvas/Popup"); }, 3);
        EXPECT_EQ(game.TextOf(ads + "/Canvas/Popup/Amount"), amount) << building;
        if (name == "TradingPost") {
            game.Wait(0.5);
            KeepShot(game, "giveaway-at-the-trading-post");
        }
    }
}

TEST_F(HomeBuildings, TheTradersHorseLooksAboutAndCropsByThePost) {
    const auto horse = Game::FindFirst("Animals/Horse")->GetComponent<Animator>();
    std::set<std::string> moods;
    // Samples the state once a second for a minute. The set keeps each name once, so the check
    // below counts different states, not changes; a state shorter than a second can fall between
    // two samples.
    for (int second = 0; second < 60; ++second) {
        game.Wait(1);
        moods.insert(std::string(horse->CurrentState()));
    }
    EXPECT_GE(moods.size(), 3u);
    game.WalkTo(horse->Owner().Position() + Vector3{0.5f, 0, -2.5f}, {.Within = 0.5f});
    game.Wait(1);
    KeepShot(game, "home-horse");
}

TEST_F(HomeBuildings, TheTentSaysThatItsFindsNeedTheDigShovelUntilThePlayerHasOne) {
    game.WalkTo("ArchaeologicalTent/Near", {.Within = 0.5f});
    game.WaitUntil([&] { return game.IsVisible("ArchaeologicalTent/NeedsTool/Canvas"); }, 3);
    // Checks only that some tool is named, not which words are used.
    EXPECT_THAT(game.TextOf("ArchaeologicalTent/NeedsTool/Tool"), testing::Not(testing::IsEmpty()));
    game.Wait(0.5);
    KeepShot(game, "tool-badge-at-the-tent");

    // The badge must go with distance alone, before the tool is given, so that its absence at the
    // end can be put down to the shovel.
    game.WalkTo(Vector3{0, 0, -5});
    game.WaitUntil([&] { return !game.IsVisible("ArchaeologicalTent/NeedsTool/Canvas"); }, 3);
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        character.Tools = character.Tools.With(Share(Tool{.Type = ToolType::DigShovel, .Level = 1}));
        world.Character = character.Build();
    });
    game.WalkTo("ArchaeologicalTent/Near", {.Within = 0.5f});
    // A fixed wait, because waiting for the badge to be hidden would be fulfilled at once, before
    // it had any time to appear.
    game.Wait(1.5);
    EXPECT_FALSE(game.IsVisible("ArchaeologicalTent/NeedsTool/Canvas"));
}

TEST_F(HomeBuildings, TheTrainIsFoundByItsIdAndAsWhereHammersComeFrom) {
    const Ref<IRenderObject> train = Find("train", ObjectType::Custom);
    ASSERT_TRUE(train);
    EXPECT_EQ(train->ObjectType(), ObjectType::Custom);
    EXPECT_TRUE(train->Parent()->Path().ends_with("TrainRides/Focus")) << train->Parent()->Path();

    const auto params = game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const FocusTarget hammers = AsRenderObject(Hammer, game.State(), *params);
    // Compares the objects themselves, so the place where hammers come from must be the very train
    // found by its id.
    EXPECT_EQ(Find(hammers.Id, hammers.Type).Get(), train.Get()) << "not the dog sled";
    ASSERT_TRUE(Find("fishing-grounds", ObjectType::Custom));

    const auto focus = game.Resolve<IRenderService>().FocusAsync(train, false);
    const Ref<SceneObject> camera = Game::FindFirst("Director/Camera");
    const Vector3 station = train->Parent()->Position();
    // Heights are flattened to 0, so this is the distance over the ground and the camera's
    // altitude does not count.
    float nearest = Distance(camera->Position().WithY(0), station.WithY(0));
    bool shot = false;
    // Follows the flight in steps of 0.1 s and takes one picture when the camera stops coming
    // closer. With distances of 30, 18, 12 and 12, the last is not nearer by more than 0.01 and 12
    // is below 20, so the picture is taken there. A pause farther out, say at 30, takes none.
    // After the picture only the minimum is kept up to date.
    while (!focus.IsCompleted()) {
        game.Wait(0.1);
        const float distance = Distance(camera->Position().WithY(0), station.WithY(0));
        if (distance < nearest - 0.01f || shot) {
            nearest = std::min(nearest, distance);
        } else if (nearest < 20) {
            KeepShot(game, "camera-on-the-train");
            shot = true;
        }
    }
    // Judges the nearest point and not the last one, so the camera may have moved away again
    // before the focus ends.
    EXPECT_LT(nearest, 20) << "the camera flew over the station";
}

TEST_F(HomeBuildings, TheRopeWorksSmelterAndForgeSoundEachStrokeWhileTheyWork) {
    std::vector<AudioTrackType> played;
    // The listener writes into the vector above, which is declared first and therefore outlives
    // the subscription.
    const Subscription listening = game.Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe(
        [&](AudioTrackType track) { played.push_back(track); });
    const struct {
        const char* Building;
        AudioTrackType Stroke;
    } works[] = {
        {"RopeFactory/Intact", AudioTrackType::RopeFactoryNpc},
        {"Smelter/Intact", AudioTrackType::SmelterManWorking},
        {"Forge/Intact", AudioTrackType::ForgeWorking},
    };
    for (const auto& [path, stroke] : works) {
        const auto animator = Game::FindFirst(path)->GetComponent<Animator>();
        game.Wait(4.5);
        const auto strokes = [&] {
            // Matches the beginning of the name, so tracks whose names continue after the stroke's
            // name count as well.
            return CountIf(played, [&](AudioTrackType track) { return NameOf(track).starts_with(NameOf(stroke)); });
        };
        EXPECT_EQ(strokes(), 0) << path << " is still";

        // Sets the flag on the animator directly, so the sound is tested without goods, a worker
        // or a running product.
        animator->SetBool("Working", true);
        game.Wait(4.5);
        // Two strokes are asked for, since a single sound at the start would not show that it
        // repeats.
        EXPECT_GE(strokes(), 2) << path;
        animator->SetBool("Working", false);
        // Cleared after the animation is switched off, so the next building's silence is not
        // judged by the strokes counted here.
        played.clear();
    }
}

}  // namespace
}  // namespace Borea
