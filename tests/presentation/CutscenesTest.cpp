/*
 * Tests that a cutscene takes over the camera, the HUD, the sound and the lighting, and gives them
 * back however it ends: played out, failed, destroyed or cut off by a restart. The fixture builds
 * its cutscenes from one JSON pattern and one short timeline. It also records each change of the
 * playing state, which the shared closing check compares.
 */
#include "StageFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"
#include "framework/settings/ISettingsService.h"
#include "model/user/IUserService.h"
#include "presentation/cutscenes/AnimationTweenPlayer.h"
#include "presentation/cutscenes/SharedCutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "ui/alerts/ComingSoonOverlay.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fails after a second and not at once, so that the game has already been handed over when the
// exception comes.
struct FailingCutscene : CutsceneBehaviour {
    Task<> RenderAsync() override {
        co_await Delay(1);
        throw InvalidOperationError("the actor is missing");
    }
};

class Cutscenes : public StageFixture {
protected:
    // Clips, assets, configuration and the extra component are all set up before Start, from which
    // point the game reads them.
    Cutscenes() {
        AddClip("Avalanche", 3);
        // Lasts 2 s. The two Fog clips overlap from 0.7 to 1.2, Sky runs from 0.5 to 1, and the
        // event at 0.1 starts the tween; the tests choose their moments by these times.
        _options.Assets["animations/Test.anim"] = R"(
timeline Storm 2
  custom Fog 0.2 1.2 out=0.5
  custom Fog 0.7 2 fade=0.5
  custom Sky 0.5 1
  event 0.1 Play
)";
        // One cutscene under two ids, so the tests can tell which id gets recorded.
        AddCutscene("Storm", "CutsceneBehaviour",
                    R"("ids": ["test-storm", "test-gale"], "audioTrackType": "Avalanche", "audioDelay": 0.5)");
        AddCutscene("Broken", "FailingCutscene", R"("ids": ["test-broken"])");
        AddCutscene("introduce", "CutsceneBehaviour", R"("ids": ["introduce"])");
        _configuration["npc"]["entries"] =
            ParseJson(R"([{"type": "smith", "buildingType": "smithy"}, {"type": "cook", "buildingType": "kitchen"}])");
        // Registered by hand, since the template for "Broken" names this type.
        _options.BeforeStart = [](Application& app) { app.Instance<ComponentRegistry>().Add<FailingCutscene>(); };
        Start();
        _game->Wait(1);
        // The first value is the current state, not a change, so it is left out.
        Service().PlayingProperty().Skip(1).Subscribe(&Service(),
                                                      [this](bool playing) { _playing.push_back(playing); });
    }

    // The fields go into the cutscene's own component as raw JSON, so they must be written without
    // a leading or trailing comma.
    void AddCutscene(const std::string& name, const std::string& component, const std::string& fields) {
        _options.Assets["templates/Cutscenes/" + name + ".json"] =
            R"({")" + component + R"(": {"director": ".", "camera": "Eye", )" + fields + R"(},
            "TimelinePlayer": {"timeline": "Test/Storm"},
            "AnimationTweenPlayer": {"objects": ["Eye"], "initialValue": [0, 10, 0], "targetValue": [0, 20, 0]},
            "children": [
              {"name": "Eye", "Camera": {}},
              {"name": "Fog", "FogSettingsPlayableTrack": {"clips": [{"enabled": true, "end": 31}, {"enabled": true, "end": 32}]}},
              {"name": "Sky", "SkyboxAmbientPlayableTrack": {"clips": [{"ambient": [1, 0, 0], "lightColor": [0, 0, 1]}]}}]})";
    }

    static SharedCutscenesService& Service() { return *SharedCutscenesService::Instance(); }
    static float Decibels(MixerGroup group) { return App().Instance<AudioMixer>().Decibels(group); }
    // Asks for the latest state on each call, so a test sees changes made since its last look.
    Shared<Properties> User() const { return _game->Resolve<IUserService>().Latest()->Properties<Properties>(); }

    // Fits a test in which one cutscene has played: _playing must hold one start and one end, so
    // it has to be called before a second play. The second of waiting gives the ducked sound time
    // to come back.
    void ExpectTheGameIsBack() {
        _game->Wait(1);
        EXPECT_TRUE(User()->HudEnabled);
        EXPECT_FALSE(Service().CameraProperty().Value().IsSet());
        EXPECT_THAT(Scenes::FindComponents<CutsceneBehaviour>(Inactive::Include), IsEmpty());
        EXPECT_THAT(_playing, ElementsAre(true, false));
        EXPECT_GT(Decibels(MixerGroup::Sounds), -0.1);
    }

    std::vector<bool> _playing;
};

TEST_F(Cutscenes, ClosesTheScreensHidesTheHudDucksTheSoundAndRecordsItself) {
    auto& audio = _game->Resolve<IMultiChannelAudioService>();
    // Music is off beforehand, to show at the end that lifting the ducking does not switch it on.
    _game->Resolve<ISettingsService>().SetMusicEnabled(false);
    audio.SetMusicVolume(false);
    _game->Resolve<IUiService>().OpenOverlayAsync<ComingSoonOverlay>().Forget();
    _game->Wait(1);

    // An unknown id completes at once and leaves no trace in _playing.
    EXPECT_TRUE(Service().PlayAsync("test-nothing", true).IsCompleted());
    const Task<> play = Service().PlayAsync("test-gale", true);
    // No time passes between the call and these checks: HUD, screens and camera change within the
    // call itself, while the sound waits for its delay of 0.5 s.
    EXPECT_FALSE(User()->HudEnabled);
    EXPECT_THAT(_game->Resolve<IUiService>().Overlays(), IsEmpty());
    EXPECT_EQ(Camera::Main(), Service().CameraProperty().Value());
    EXPECT_FALSE(audio.Active(AudioTrackType::Avalanche));
    _game->Wait(1);
    EXPECT_TRUE(audio.Active(AudioTrackType::Avalanche));
    EXPECT_LT(Decibels(MixerGroup::Sounds), -6);

    // One of the timeline's 2 s has passed, so 1.1 s more must be enough.
    _game->WaitUntil([&] { return play.IsCompleted(); }, 1.1);
    EXPECT_EQ(Service().PlayedProperty().Value(), "test-gale");
    ExpectTheGameIsBack();
    EXPECT_FLOAT_EQ(Decibels(MixerGroup::Music), -60);

    // Played with false, it is named as the last one played but not added to the user's list.
    Service().PlayAsync("test-storm", false).Forget();
    _game->Wait(2.1);
    EXPECT_EQ(Service().PlayedProperty().Value(), "test-storm");
    EXPECT_THAT(User()->PlayedCutscenes.Items(), ElementsAre("test-gale"));
}

TEST_F(Cutscenes, OneThatFailsGivesTheGameBackAndPassesTheFailureOn) {
    const Task<> play = Service().PlayAsync("test-broken", true);
    _game->WaitUntil([&] { return play.IsCompleted(); });
    EXPECT_EQ(MessageOf(play.Failure()), "the actor is missing");
    ExpectTheGameIsBack();
    // Asked to be recorded, yet a failed cutscene is not.
    EXPECT_TRUE(User()->PlayedCutscenes.empty());
    EXPECT_EQ(Service().PlayedProperty().Value(), "");
}

TEST_F(Cutscenes, OneThatIsDestroyedMidwayIsCancelledAndLeavesNoFog) {
    const Fog before = App().Instance<RenderSettings>().Fog;
    const Task<> play = Service().PlayAsync("test-storm", true);
    // Within the first Fog clip, which runs from 0.2 to 1.2, so there is fog to take back.
    _game->Wait(0.6);
    Scenes::FindComponents<CutsceneBehaviour>().at(0)->Owner().Destroy();
    ExpectTheGameIsBack();
    // Cancelled, not failed: the task tells the two endings apart.
    EXPECT_EQ(play.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(User()->PlayedCutscenes.empty());
    EXPECT_EQ(App().Instance<RenderSettings>().Fog, before);
}

TEST_F(Cutscenes, QuittingMidwayLeavesTheHudOnAndTheCutsceneUnseen) {
    Service().PlayAsync("test-storm", true).Forget();
    _game->Wait(1);
    // The HUD was off when the game quit, so what is read afterwards shows that this state was not
    // carried over.
    _game->Restart();
    EXPECT_TRUE(User()->HudEnabled);
    EXPECT_TRUE(User()->PlayedCutscenes.empty());
}

TEST_F(Cutscenes, TracksReplaceFogAndLightWithoutBlendingAndEventsStartTweens) {
    const RenderSettings& scene = App().Instance<RenderSettings>();
    // A copy of the values at the start, while scene goes on showing the live ones.
    const RenderSettings before = scene;
    const Color sunlight = Light::FindDirectional()->Color();
    Service().PlayAsync("test-storm", false).Forget();

    _game->Wait(0.9);
    // At 0.9 s both Fog clips are running, and the earlier one's 31 stands unmixed. At 1.4 s, with
    // that clip over, it is 32.
    EXPECT_EQ(scene.Fog.End, 31);
    EXPECT_EQ(scene.Ambient, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Light::FindDirectional()->Color(), (Color{0, 0, 1, 1}));
    // Stops the tween 0.8 s after its event. It climbs from 10 to 20, and the 18 found half a
    // second later is where it stood now.
    Scenes::FindComponents<AnimationTweenPlayer>().at(0)->Stop();

    _game->Wait(0.5);
    EXPECT_NEAR(Camera::Main()->Owner().Position().Y, 18, 0.3);
    EXPECT_EQ(scene.Fog.End, 32);
    EXPECT_EQ(scene.Ambient, before.Ambient);
    EXPECT_EQ(Light::FindDirectional()->Color(), sunlight);
    _game->Wait(1);
    EXPECT_EQ(scene.Fog, before.Fog);
}

TEST_F(Cutscenes, AnIntroductionNeedsItsSettlerAndItsOwnBuilding) {
    RenderServiceContext::Builder context;
    context.BuildingsParent = SceneObject::Create("Buildings");
    const auto settlers = context.BuildingsParent->AddComponent<FakeSettlers>();
    context.NpcProvider = settlers;
    _game->Resolve<IRenderService>().ApplyRenderContext(context.Build());
    Service().ApplyRenderContext(context.Build());
    // The sled stands in the scene but has no settler entry; the kitchen has an entry but is not
    // placed. Just the smithy has both, with an IntroduceObject under it.
    Place("sled", ObjectType::Building, context.BuildingsParent);
    SceneObject::Create("IntroduceObject", Place("smithy", ObjectType::Building, context.BuildingsParent)->Owner());
    World::Builder world;
    world.Buildings = {BuildingOf("smithy", BuildingType::Smithy), BuildingOf("sled", BuildingType::DogSled),
                       BuildingOf("kitchen", BuildingType::Kitchen)};
    Inflate(world);

    for (const auto type : {BuildingType::DogSled, BuildingType::Kitchen, BuildingType::Smithy}) {
        Service().PlayIntroduceAsync(type).Forget();
    }
    // Of the three calls the smithy's alone reaches the settlers. The check after it also shows
    // that the other two did not start a cutscene.
    EXPECT_THAT(settlers->Calls, ElementsAre("Smith starts at IntroduceObject", "Smith speaks"));
    ExpectTheGameIsBack();
}

}  // namespace
}  // namespace Borea
