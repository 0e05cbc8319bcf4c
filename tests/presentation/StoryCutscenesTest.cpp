/*
 * Plays the story's cutscenes in a running game and checks what they take over and give back:
 * camera, fog, HUD, banner, sound and the saved state. A test starts a play, keeps its task, moves
 * the game's time on and looks at the world at chosen moments, so the waits encode the length of
 * cards and timelines. Most tests go through the cutscene service with Play; the introduction is
 * rendered directly. The blizzard test uses StageFixture to supply its own params and world.
 */
#include "StageFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "framework/ads/IAdsService.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "model/user/IUserService.h"
#include "presentation/cutscenes/CutsceneLibrary.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

using testing::HasSubstr;

Task<> Play(const Game& game, const std::string& id) {
    return game.Resolve<ICutscenesService>().PlayAsync(id, true);
}

bool IsHudEnabled(const Game& game) {
    // Asks for the latest user on each call, so the same check serves during a play and after it.
    return game.Resolve<IUserService>().Latest()->Properties<Properties>()->HudEnabled;
}

TEST(StoryCutscenes, EachPlaysOnItsSetAndGivesBackTheViewAndTheFog) {
    // One game plays them all in turn, so a view or a fog that one cutscene fails to restore is
    // caught before the next begins.
    Game game;
    auto& audio = game.Resolve<IMultiChannelAudioService>();
    const Ref<Camera> own = Camera::Main();
    const float fogEnd = game.App().Instance<RenderSettings>().Fog.End;
    for (const char* id : {"intro", "take-chest", "braking-train", "blizzard", "burn-varada", "dad-arrival",
                           "train-robbery", "horses-rescue"}) {
        SCOPED_TRACE(id);
        const Task<> playing = Play(game, id);
        // The behaviour is looked up as soon as Play returns, which needs the cutscene to be in
        // the scene by then; its track is the one awaited below.
        const AudioTrackType sound = Scenes::FindComponents<CutsceneBehaviour>().at(0)->AudioTrackType();
        game.Wait(4);
        // A main camera beyond -400 on Z shows that the view has moved to the cutscene's set.
        EXPECT_LT(Camera::Main()->Owner().Position().Z, -400);
        game.WaitUntil([&] { return audio.Active(sound); }, 3);
        game.WaitUntil([&] { return playing.IsCompleted(); }, 15);
        EXPECT_EQ(playing.Status(), TaskStatus::Succeeded);
        game.Step(2);
        EXPECT_EQ(Camera::Main(), own);
        EXPECT_EQ(game.App().Instance<RenderSettings>().Fog.End, fogEnd);
    }
}

// An advert's banner, due by the time played, gives way to the story and to the loading screen, and comes back after.
TEST(StoryCutscenes, TheBannerLiesNeitherOverACutsceneNorOverTheLoadingScreen) {
    // With a delay of zero the banner is due at any time, so its absence further down comes from
    // the cutscene or the loading screen and not from the timer.
    Game game{Tuned(R"({"params": {"default": {"DelayBannerAfterSeconds": 0}}})")};
    const auto& ads = game.Resolve<IAdsService>();
    // The banner is looked at again on the next tick of play.
    game.WaitUntil([&] { return ads.BannerEnabled(); }, 5);
    // An ASSERT, because the later checks that the banner is gone would prove nothing had it not
    // been there.
    ASSERT_TRUE(game.IsVisible("Banner"));

    const Task<> playing = Play(game, "dad-arrival");
    game.Wait(0.5);
    EXPECT_FALSE(ads.BannerEnabled()) << "over the cutscene";
    EXPECT_FALSE(game.IsVisible("Banner"));
    game.WaitUntil([&] { return playing.IsCompleted(); }, 30);
    game.Step(2);
    EXPECT_TRUE(ads.BannerEnabled()) << "after the cutscene";

    LoadingRendererBehaviour& loading = *LoadingRendererBehaviour::Instance();
    loading.Enable(nullptr);
    game.Step(2);
    EXPECT_FALSE(ads.BannerEnabled()) << "over the loading screen";
    loading.Disable(nullptr);
    game.Step(2);
    EXPECT_TRUE(ads.BannerEnabled()) << "after the loading screen";
}

// The timeline's events set off the hoard's swell and the cheer that greets it.
TEST(StoryCutscenes, TheChestsHoardSwellsUpWithACheerAsItsLidComesOff) {
    Game game;
    std::vector<AudioTrackType> played;
    // Declared after `played` and so destroyed before it: the callback writes into that vector by
    // reference.
    const Subscription listening = game.Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe(
        [&](AudioTrackType track) { played.push_back(track); });
    const Task<> playing = Play(game, "take-chest");
    game.Wait(1);
    const Ref<SceneObject> hoard = Game::FindFirst("Treasure/Hoard");
    EXPECT_EQ(hoard->LocalScale(), Vector3::Zero) << "hidden in the chest";
    // The swelling is bracketed: scale zero at 1 second, full size by 1 + 2.5 = 3.5 seconds.
    game.Wait(2.5);
    EXPECT_NEAR(hoard->LocalScale().X, 1, 0.001f);
    // The cheer is one of several tracks, so the name's beginning is compared and not one fixed
    // track.
    EXPECT_TRUE(std::ranges::any_of(played, [](AudioTrackType track) {
        return NameOf(track).starts_with("RescueVoice");
    })) << "a cheer of the joy's variants";
    game.WaitUntil([&] { return playing.IsCompleted(); }, 15);
}

TEST(StoryCutscenes, TheRobberyIsFramedByTwoCardsOfThreeSeconds) {
    Game game;
    const Task<> playing = Play(game, "train-robbery");
    for (const char* words : {"unscheduled stop", "took the gold"}) {
        game.WaitUntil([&] { return game.IsVisible("Card/Caption"); });
        // The wait above ends when the caption shows, so time counts from there: at 2.8 seconds
        // the card must still stand, and at 2.8 + 0.3 = 3.1 it must be gone.
        game.Wait(2.8);
        EXPECT_THAT(game.TextOf("Card/Caption"), HasSubstr(words));
        EXPECT_FALSE(playing.IsCompleted() || IsHudEnabled(game));
        game.Wait(0.3);
        EXPECT_FALSE(game.IsVisible("Card/Caption"));
    }
    // No wait lies between the second card's end and this check, so the play must finish and
    // return the HUD within about 0.1 second of the card's three.
    EXPECT_TRUE(playing.IsCompleted() && IsHudEnabled(game));
}

TEST(StoryCutscenes, ATimelineThatFailsAfterItsCardFailsThePlay) {
    GameOptions options;
    // The fog track has a clip too many, which shows only when the timeline starts.
    options.Assets["animations/Test.anim"] = "timeline Foggy 1\n  custom Fog 0";
    options.Assets["templates/Cutscenes/dad-arrival.json"] = R"({"template": "Story/Cutscene",
        "DadArrivalCutsceneBehaviour": {"ids": ["dad-arrival"], "director": ".", "camera": "Camera"},
        "TimelinePlayer": {"timeline": "Test/Foggy"},
        "children": [{"name": "Fog", "FogSettingsPlayableTrack": {"clips": [{}, {}]}}]})";
    Game game{options};
    const Task<> playing = Play(game, "dad-arrival");
    // Long enough for the three seconds of the card and the start of the timeline after it. The
    // failure must end up in the task, and the HUD must come back all the same.
    game.Wait(3.5);
    EXPECT_TRUE(playing.Failure());
    EXPECT_TRUE(IsHudEnabled(game));
}

TEST(StoryCutscenes, TheHorsesRescueMovesTheCharacterInTheSceneAndInTheSave) {
    Game game;
    game.Player()->SetPosition({3, 0, -9});
    // Nobody awaits this play. The save must hold the target by the time the call returns, while
    // the figure in the scene is given a second to get there.
    Play(game, "horses-rescue").Forget();
    const Vector3 target = Game::FindFirst("TargetPoint")->Position();
    EXPECT_EQ(AsVector3(game.State()->Character->Position), target);
    game.Wait(1);
    EXPECT_LT((game.Player()->Position() - target).Magnitude(), 0.1f);
}

TEST(StoryCutscenes, TheIntroductionLooksAtItsBuildingForTheTimelinesLength) {
    Game game;
    const Ref<SceneObject> building = SceneObject::Create("Smithy");
    building->SetPosition({20, 0, 8});
    const Ref<CutsceneBehaviour> cutscene = CutsceneLibrary{}.Create("introduce");
    // The library is used here without the service, so the test itself switches the cutscene on
    // before it renders.
    cutscene->Owner().SetActive(true);
    const Task<> playing = cutscene->RenderAsync(building);
    // The length is bracketed: still running at 3.3 seconds, done by 3.5. In between, a viewport X
    // near 0.5 means that the building stands in the middle of the view's width.
    game.Wait(3.3);
    EXPECT_FALSE(playing.IsCompleted());
    EXPECT_NEAR(cutscene->Camera()->WorldToViewportPoint(building->Position()).X, 0.5f, 0.05f);
    game.Wait(0.2);
    EXPECT_TRUE(playing.IsCompleted());
}

class Blizzard : public StageFixture, public testing::WithParamInterface<const char*> {};

TEST_P(Blizzard, AppliesTheEventOfItsOwnQuestAsTheFireDies) {
    _configuration["progress"]["cutscenes"] = ParseJson(R"([{"id": "blizzard", "afterQuestId": "storm"}])");
    // The cutscene belongs to "storm" and the event to the parameter's quest. With "storm" the two
    // match and the mill breaks; with "another" it must stay as it was.
    _configuration["progress"]["events"] = {{{"afterQuestId", GetParam()}, {"values", "building:mill"}}};
    Start();
    World::Builder world;
    world.Buildings = world.Buildings.With(Share(Building{.Id = "mill", .State = BuildingState::Idle}));
    const WorldStore store = Inflate(world);

    const Task<> playing = Play(*_game, "blizzard");
    // The event is tied to a moment inside the cutscene: nothing has changed at 5.6 seconds, it
    // has been applied by 6.0, and the play still goes on.
    _game->Wait(5.6);
    EXPECT_EQ(store->State()->Buildings[0]->State, BuildingState::Idle);
    _game->Wait(0.4);
    // Comparing with a std::string compares the characters; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(store->State()->Buildings[0]->State == BuildingState::Broken, GetParam() == std::string("storm"));
    EXPECT_FALSE(playing.IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Events, Blizzard, testing::Values("storm", "another"));

}  // namespace
}  // namespace Borea
