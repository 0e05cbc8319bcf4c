/*
 * Tests the audio service inside a running stage game, by the volumes of its sources, by the
 * mixer's decibels and by the samples that an offline device renders. Time passes by the game's
 * waits and steps, so fades are checked at chosen moments. The AudioTracks tests at the end need
 * no stage and look at the table of tracks and the random choice within a family.
 */
#include "StageFixture.h"
#include "engine/audio/AudioDevice.h"
#include "framework/settings/ISettingsService.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/audio/MultiChannelAudioService.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum AudioTrackType;

// Starts a stage game with four clips and an offline audio device, and gives the tests three ways
// to look at the service: the service itself, its sources and what is heard.
class AudioService : public StageFixture {
protected:
    AudioService() {
        for (const char* name : {"GameplayMusic1", "QuestComplete", "BonfireLoop", "SettingsClick"})
            AddClip(name, 0.5f);
        // Provided before the start, so that the game finds this device and the tests can render
        // from it by hand.
        _options.BeforeStart = [](Application& app) { app.Provide(AudioDevice::OpenOffline()); };
        Start();
        _game->Wait(1);
    }

    // Looked up on each call, so that a test which restarts the game does not hold on to the
    // service of the game before.
    static MultiChannelAudioService& Audio() { return *MultiChannelAudioService::Instance(); }

    // Without an argument it lists the sources in use; Inactive::Include adds those lying idle
    // until they are reused.
    static std::vector<Ref<AudioSource>> Sources(Inactive idle = Inactive::Skip) {
        return Audio().Owner().GetComponentsInChildren<AudioSource>(idle);
    }

    /// The peak of what the speakers get, from 0 to 1.
    float Heard() {
        _game->Step(2);
        AudioDevice& device = App().Instance<AudioDevice>();
        // This first stretch is thrown away, so that the peak is taken from sound rendered wholly
        // after the change under test.
        device.Render(0.05f);
        // A highest sample of 4000 gives 0.5.
        return static_cast<float>(std::ranges::max(device.Render(0.05f).Samples)) / 8000;
    }
};

TEST_F(AudioService, MusicFadesInAndAlwaysOutFromItsMaximum) {
    Audio().PlayTrackLooped(GameplayMusic1);
    const Ref<AudioSource> source = Sources().at(0);
    EXPECT_EQ(source->Volume(), 0.25f);
    _game->Wait(1);
    // From 0.25 to 0.4 in one second. At that pace 0.55 takes two seconds, so the track is still
    // rising when the next calls come.
    EXPECT_NEAR(source->Volume(), 0.4, 0.01);
    Audio().SetAudioSourceVolume(GameplayMusic1, 0);
    Audio().FadeTrack(GameplayMusic1, false);
    EXPECT_NEAR(source->Volume(), 0.4, 0.01) << "both are ignored during a fade";

    Audio().StopTrack(GameplayMusic1);
    // Stopping jumps to the maximum first, although the rise had got no further than 0.4, and
    // fades from there.
    EXPECT_EQ(source->Volume(), 0.55f);
    _game->Wait(0.4);
    EXPECT_TRUE(Audio().Active(GameplayMusic1) && Audio().Fading(GameplayMusic1));
    // Now 0.55 s after the stop: the fade is over and the source has been let go, while at 0.4 s
    // it was still running.
    _game->Wait(0.15);
    EXPECT_FALSE(Audio().Active(GameplayMusic1));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioService, AFadedOrForcedLoopPlaysOnAndTwoOfATrackStopOneByOne) {
    Audio().PlayTrackLooped(GameplayMusic1);
    Audio().StopTrack(GameplayMusic1);
    // The last argument forces the volume through a running fade and ends that fade: three seconds
    // later the loop still plays at 0.1 instead of having stopped.
    Audio().SetAudioSourceVolume(GameplayMusic1, 0.1f, true);
    _game->Wait(3);
    EXPECT_EQ(Sources().at(0)->Volume(), 0.1f);

    Audio().FadeTrack(GameplayMusic1, false);
    _game->Wait(1);
    // A fade down that is not a stop ends at 0.25, with the loop still playing.
    EXPECT_EQ(Sources().at(0)->Volume(), 0.25f);
    EXPECT_FALSE(Audio().Fading(GameplayMusic1));

    Audio().PlayTrackLooped(GameplayMusic1);
    // Two sources play the track now. The stop takes the earlier one at once, so the track as a
    // whole still counts as fading.
    Audio().StopTrack(GameplayMusic1, true);
    EXPECT_TRUE(Audio().Fading(GameplayMusic1)) << "the later one is left, still rising";
}

TEST_F(AudioService, OneShotsEndByGameTimeAndTheirSourcesAreReusedInTurn) {
    std::vector<AudioTrackType> started;
    Audio().PlayAudioListener().Subscribe(&Audio(), [&](auto track) { started.push_back(track); });
    int completions = 0;
    // None and SettingsClick have no row among the track properties, so they neither start nor
    // complete, even though SettingsClick has a clip.
    for (const AudioTrackType track : {None, SettingsClick, QuestComplete, QuestComplete}) {
        Audio().PlayTrack(track, {}, [&](bool) { ++completions; });
        _game->Step(3);
    }
    EXPECT_THAT(started, ElementsAre(QuestComplete, QuestComplete));

    // With game time stopped a second of waiting ends nothing; after it runs again, 0.6 s are
    // enough for the clips made with 0.5.
    App().SetTimeScale(0);
    _game->Wait(1);
    EXPECT_EQ(completions, 0);
    App().SetTimeScale(1);
    _game->Wait(0.6);
    EXPECT_EQ(completions, 2);

    Audio().PlayTrack(QuestComplete);
    // Still two sources after a third play: the first idle one was taken again.
    ASSERT_THAT(Sources(Inactive::Include), SizeIs(2));
    EXPECT_THAT(Sources(), ElementsAre(Sources(Inactive::Include).front()));
}

TEST_F(AudioService, APositionalLoopFollowsItsTargetAndIsHeardFromTheListeners) {
    const Ref<SceneObject> fire = SceneObject::Create("Fire");
    const Ref<SceneObject> hero = SceneObject::FindWithTag("Character");
    Audio().SetAudioListenerFollowTarget(hero);
    Audio().PlayTrackLooped(BonfireLoop, fire);
    Audio().SetAudioSourceDistance(BonfireLoop, 10);
    _game->Wait(0.5);
    // The level with the fire close by, against which the last check measures.
    const float beside = Heard();
    ASSERT_GT(beside, 0.2);

    fire->SetPosition({20, 0, 0});
    EXPECT_LT(Heard(), 0.001);
    fire->Destroy();
    hero->SetPosition({15, 0, 0});
    // The source stayed at 20 and the listener is at 15, so 5 of the 10 units of reach lie between
    // them, which leaves half the level.
    EXPECT_NEAR(Heard(), beside / 2, 0.02) << "the sound stays where the fire was";
}

TEST_F(AudioService, MusicThatIsSwitchedOffStaysOffAfterARestartWhileEffectsPlay) {
    Audio().PlayTrackLooped(GameplayMusic1);
    EXPECT_GT(Heard(), 0.1);
    // Stores the choice, while the next line applies it to the running game. After the restart the
    // stored one alone can keep the music silent.
    _game->Resolve<ISettingsService>().SetMusicEnabled(false);
    Audio().SetMusicVolume(false);
    EXPECT_LT(Heard(), 0.002);

    _game->Restart();
    Audio().PlayTrackLooped(GameplayMusic1);
    // Long enough for the fade in to finish, so that silence here cannot come from a track that is
    // still rising.
    _game->Wait(3);
    EXPECT_LT(Heard(), 0.002);
    Audio().PlayTrackLooped(QuestComplete);
    EXPECT_GT(Heard(), 0.3);
}

TEST_F(AudioService, ASwitchEndsTheGroupsAnimationAndEnablingStartsFromSilence) {
    const AudioMixer& mixer = App().Instance<AudioMixer>();
    Audio().PlayMixerVolumeAnimation("Music", 0.1f);
    Audio().PlayMixerVolumeAnimation("Sounds", 0.5f);
    Audio().SetSoundVolume(false);
    _game->Wait(1);
    // A linear 0.1 is 20 * log10(0.1) = -20 dB.
    EXPECT_NEAR(mixer.Decibels(MixerGroup::Music), -20, 0.01);
    // The sound switch governs these three groups. The Sounds animation, still under way when it
    // was thrown, must not lift its group again in the second that passed.
    for (const auto group : {MixerGroup::Sounds, MixerGroup::Ambient, MixerGroup::UI}) {
        EXPECT_FLOAT_EQ(mixer.Decibels(group), -60);
    }

    Audio().SetMusicVolume(true);
    EXPECT_FLOAT_EQ(mixer.Decibels(MixerGroup::Music), -60);
    _game->Wait(1);
    // That is 0.99 in linear terms, as 20 * log10(0.99) is about -0.087.
    EXPECT_NEAR(mixer.Decibels(MixerGroup::Music), -0.087, 0.001);
}

TEST_F(AudioService, TheConfigGivesEveryLocalityAndHappeningAPlayableTrack) {
    const InGameAudioConfig& config = Audio().InGameAudioConfig();
    for (const auto locality : EnumValues<LocalityType>()) {
        if (locality == LocalityType::None) continue;
        // value() throws when the track has no row, so a locality without a playable track fails
        // here too.
        EXPECT_EQ(TrackProperties(config.World().GetMusicTrack(locality)).value().MixerGroup, MusicMG);
        EXPECT_EQ(TrackProperties(config.World().GetAmbientTrack(locality)).value().MixerGroup, AmbientMG);
    }
    for (const auto type : EnumValues<InGameAudioType>()) {
        EXPECT_EQ(TrackProperties(config.World().GetRandomTrack(type)).has_value(), type != InGameAudioType::None);
    }
    EXPECT_EQ(config.Building().TryGetUpgradeSoundType(BuildingType::Smithy), SmithyBuild);
    // An entry of 0 differs from no entry: the dormitory has a distance, the cave has none.
    EXPECT_EQ(config.Building().TryGetMaxAudioSourceDistance(BuildingType::Dormitory), 0);
    EXPECT_EQ(config.Building().TryGetMaxAudioSourceDistance(BuildingType::Cave), std::nullopt);
    EXPECT_EQ(config.Building().TryGetWorkingSoundType(BuildingType::Dormitory), std::nullopt);
}

TEST(AudioTracks, AllButTheRetiredOnesHaveARow) {
    // Expected in the order in which the enum declares them, so a new track without a row fails
    // here.
    EXPECT_THAT(Filter(EnumValues<AudioTrackType>(), [](auto track) { return !TrackProperties(track); }),
                ElementsAre(None, SettingsPopupShow, OldSoundType, OldSoundType1, SettingsClick, OldSoundType2,
                            OldSoundType3, ResourceReceived));
    EXPECT_EQ(
        CountIf(EnumValues<AudioTrackType>(),
                [](auto track) { return TrackProperties(track).value_or(AudioTrackProperties{}).FadePossible(); }),
        12);
}

TEST(AudioTracks, AFamilyNeverRepeatsItselfWhicheverMemberAsks) {
    const Application app;
    std::set<AudioTrackType> picked;
    AudioTrackType previous = RockHit1;
    for (int hit = 0; hit < 300; ++hit) {
        // Asks by two members in turn, which shows that the last pick is remembered for the family
        // and not for each member.
        const AudioTrackType next = GetRandomHurdleSound(hit % 2 ? RockHit : RockHit4);
        // Compares with the pick before and stores the new one in the same step.
        ASSERT_NE(next, std::exchange(previous, next));
        picked.insert(next);
    }
    // All five turn up in 300 picks, but the bare RockHit, which was asked for, is not among them.
    EXPECT_THAT(picked, ElementsAre(RockHit1, RockHit2, RockHit3, RockHit4, RockHit5));
    EXPECT_EQ(GetRandomHurdleSound(CharacterWalking7), CharacterWalking7);
}

}  // namespace
}  // namespace Borea
