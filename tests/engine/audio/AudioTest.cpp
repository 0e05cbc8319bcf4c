/*
 * Plays generated tones through an offline audio device and measures what is rendered: loudness on
 * each side, pitch and gaps. The fixture builds an application whose assets live in memory, with
 * one listener and one source, but no device until a test calls PlugIn. Listen then steps the game
 * and renders a sixtieth of a second in turn, so game time and sound time advance together. Most
 * levels are judged as a share of a first measurement, because encoding and mixing make absolute
 * values unsuitable.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "inspection/VorbisEncode.h"

namespace Engine {
namespace {

/// 400 Hz, half a second unless long enough to be streamed.
std::string ToneFile(int channels, float seconds = 0.5f, bool isLoop = false) {
    Wave wave{.Channels = channels};
    for (int frame = 0; frame < RoundToInt(wave.SampleRate * seconds); ++frame) {
        // Samples are interleaved, so each value is written once for each channel, and both sides
        // of a stereo file are equal.
        wave.Samples.insert(wave.Samples.end(), channels, 12000 * std::sin(2 * Pi * 400 * frame / wave.SampleRate));
    }
    return EncodeVorbis(wave, 0.3f, isLoop);
}

/// Long enough to be streamed, and a whole number of cycles, so that it loops without a seam.
constexpr float LongSeconds = 6;

/// A file with pages in its middle spoilt, as a damaged disk would leave it.
std::string Spoilt(std::string file) {
    // Flips all bits of every 97th byte between a third and half of the file, which leaves the
    // headers at the start and the pages at the end whole.
    for (size_t at = file.size() / 3; at < file.size() / 2; at += 97) file[at] = static_cast<char>(~file[at]);
    return file;
}

struct Heard {
    // Left and Right are the highest positive samples, on the 16-bit scale.
    float Left = 0, Right = 0, Hertz = 0;
};

class Audio : public testing::Test {
protected:
    // Members are built in the order they are declared, so the application and its assets are
    // there before the objects and the clip loaded here.
    Audio() {
        _listener->AddComponent<AudioListener>();
        _source->SetClip(AudioClip::Load("Tone"));
    }

    // Calling it again replaces the device with a fresh one that holds no samples yet.
    void PlugIn() { _app.Provide(AudioDevice::OpenOffline()); }

    /// What comes out of the speakers during the next frames, after one in which changes settle.
    Heard Listen(int frames = 6) {
        std::vector<std::int16_t> samples;
        // Runs one frame more than asked for; frame 0 is rendered but not measured. Tests that
        // count frames must add it: Listen(14) moves the game on by 15.
        for (int frame = 0; frame <= frames; ++frame) {
            _app.Step();
            const Wave wave = _app.Instance<AudioDevice>().Render(1.f / 60);
            if (frame > 0) samples.insert(samples.end(), wave.Samples.begin(), wave.Samples.end());
            if (frame > 0) _quietest = std::min(_quietest, static_cast<float>(std::ranges::max(wave.Samples)));
        }
        Heard heard;
        // Samples come in left and right pairs, so this starts at the second pair to have one to
        // look back on.
        for (size_t at = 2; at < samples.size(); at += 2) {
            heard.Left = std::max<float>(heard.Left, samples[at]);
            heard.Right = std::max<float>(heard.Right, samples[at + 1]);
            // Each upward crossing of zero on the left is one cycle. Over 6 frames, a tenth of a
            // second, each counts for 60 / 6 = 10 Hz, so more frames give a finer pitch.
            if (samples[at - 2] < 0 && samples[at] >= 0) heard.Hertz += 60.f / frames;
        }
        return heard;
    }

    int FramesUntilItEnds() {
        int frames = 0;
        // The limit of 600 frames, ten seconds, keeps a sound that never ends from hanging the
        // test.
        for (; _source->IsPlaying() && frames < 600; ++frames) _app.Step();
        return frames;
    }

    static constexpr float Silence = 3;
    /// The peak of the quietest frame heard.
    float _quietest = 1e9f;

    // Declared before the objects below, so it is also destroyed after them.
    Application _app{
        std::make_shared<MemoryAssets>(MemoryAssets::Contents{{"sounds/Tone.ogg", ToneFile(1)},
                                                              {"sounds/Wide.ogg", ToneFile(2)},
                                                              {"sounds/Cut.ogg", ToneFile(1).substr(0, 99)},
                                                              {"sounds/Long.ogg", ToneFile(2, LongSeconds, true)},
                                                              {"sounds/Spoilt.ogg", Spoilt(ToneFile(1, LongSeconds))},
                                                              {TemplateLibrary::FileOf("Scenes/Passing"), "{}"}})};
    Ref<SceneObject> _listener = SceneObject::Create("Listener");
    Ref<AudioSource> _source = SceneObject::Create("Source")->AddComponent<AudioSource>();
};

}  // namespace

TEST_F(Audio, RollsOffLinearlyFromAMovingListener) {
    PlugIn();
    _source->SetLoop(true);
    _source->SetMaxDistance(20);
    _source->Play();
    const float full = Listen().Left;
    ASSERT_GT(full, 5000);

    const struct {
        float Blend, Distance, Share;
    } cases[] = {{1, 5, 0.75f}, {1, 25, 0}, {1, 15, 0.25f}, {0.5f, 25, 0.5f}, {0, 25, 1}};
    for (const auto [blend, distance, share] : cases) {
        _source->SetSpatialBlend(blend);
        _listener->SetPosition({0, 0, -distance});
        EXPECT_NEAR(Listen().Left / full, share, 0.02) << "blend " << blend << " at " << distance;
    }
}

TEST_F(Audio, IsHeardFromItsSideUnlessSpread) {
    PlugIn();
    _source->SetLoop(true);
    _source->SetSpatialBlend(1);
    _source->Owner().SetPosition({3, 0, 0});
    _source->Play();
    const auto rightOverLeft = [this] {
        const Heard heard = Listen();
        // Adding 1 to both keeps the division valid when the left side is silent.
        return (heard.Right + 1) / (heard.Left + 1);
    };
    EXPECT_GT(rightOverLeft(), 3);
    // Turned around, the listener has the same source on its left.
    _listener->SetEulerAngles({0, 180, 0});
    EXPECT_LT(rightOverLeft(), 0.33);
    _source->SetSpread(180);
    EXPECT_NEAR(rightOverLeft(), 1, 0.02);
}

TEST_F(Audio, PitchRaisesTheToneAndOnlyALoopGoesOn) {
    PlugIn();
    _source->SetPitch(2);
    _source->Play();
    // At double pitch the half second lasts 15 frames. This uses 13 of them and the next call 5
    // more, which takes the clip past its end.
    EXPECT_NEAR(Listen(12).Hertz, 800, 10);
    Listen(4);
    EXPECT_LT(Listen().Left, Silence);
    EXPECT_FALSE(_source->IsPlaying());

    _source->SetLoop(true);
    _source->Play();
    // Two seconds go through the quarter-second loop eight times, so seams that lost or added
    // cycles would show in the pitch.
    EXPECT_NEAR(Listen(120).Hertz, 800, 2);
    _source->Owner().DestroyImmediate();
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(Audio, AMixerGroupTurnsDownOnlyItsOwnSources) {
    PlugIn();
    AudioMixer& mixer = _app.Instance<AudioMixer>();
    _source->SetLoop(true);
    _source->SetOutput(MixerGroup::Music);
    _source->Play();
    const float full = Listen().Left;

    mixer.SetDecibels(MixerGroup::Sounds, -20);
    EXPECT_NEAR(Listen().Left / full, 1, 0.01);
    _source->SetOutput(MixerGroup::Sounds);
    // -20 decibels is a factor of 10^(-20 / 20) = 0.1 in amplitude.
    EXPECT_NEAR(Listen().Left / full, 0.1, 0.01);

    // With no group set, the -20 decibels of Sounds no longer apply.
    _source->SetOutput({});
    _source->SetClip(AudioClip::Load("Wide"));
    _source->Play();
    EXPECT_NEAR(Listen().Left / full, 1, 0.1) << "stereo is as loud as mono";
}

TEST_F(Audio, APausedGameFallsSilentWithoutAFrameAndGoesOnWhereItWas) {
    PlugIn();
    _source->Play();
    Listen(14);
    _app.SetPaused(true);
    AudioDevice& device = _app.Instance<AudioDevice>();
    // Rendered without a step of the application, so the pause itself has to silence the device.
    // This short stretch gives the sound time to die away.
    device.Render(0.05f);
    // One second is longer than what is left of the clip, so a sound that ran on unheard would be
    // over by now.
    EXPECT_LT(std::ranges::max(device.Render(1).Samples), Silence);

    _app.SetPaused(false);
    EXPECT_GT(Listen(4).Left, 5000);
    // The clip lasts 30 frames, of which 15 passed before the pause and 5 after it. The 10 left
    // and one to notice the end make 11.
    EXPECT_NEAR(FramesUntilItEnds(), 11, 1);
}

TEST_F(Audio, AClosedSceneLetsGoOfItsSoundsWithoutCuttingWhatStillPlays) {
    PlugIn();
    _source->SetLoop(true);
    _source->Play();
    const float full = Listen().Left;

    const Ref<Scene> passing = Scenes::Load("Passing");
    // New objects go into the active scene, so the passer belongs to the one about to be unloaded.
    Scenes::SetActive(passing);
    const Ref<AudioSource> passer = SceneObject::Create("Passer")->AddComponent<AudioSource>();
    passer->SetClip(AudioClip::Load("Wide"));
    passer->SetLoop(true);
    passer->Play();
    Listen();
    Scenes::UnloadAsync(passing).Forget();
    Listen(2);
    EXPECT_FALSE(passer);
    EXPECT_NEAR(Listen().Left / full, 1, 0.02) << "the loop of the scene that stays goes on alone";

    // Read again and sounded afresh, not from the device's copy of the samples let go.
    _source->SetClip(AudioClip::Load("Wide"));
    _source->Play();
    EXPECT_NEAR(Listen().Left / full, 1, 0.1);
}

// The device keeps its own copy of what it plays, so the clip lets go of its samples once it has been started.
TEST_F(Audio, AClipLeavesItsSamplesToTheDeviceThatPlaysThem) {
    PlugIn();
    _source->SetLoop(true);
    _source->Play();
    const float full = Listen().Left;
    ASSERT_GT(full, 5000);
    const AudioClip clip = _source->Clip();
    EXPECT_TRUE(clip.Data().Samples.empty());
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    // Length and frame count outlive the samples: half a second at 44100 per second is 22050.
    EXPECT_EQ(clip.Frames(), 22050u);

    _source->Stop();
    _source->Play();
    EXPECT_NEAR(Listen().Left / full, 1, 0.02) << "started again from the device's copy";

    // A device that never had them has them read again.
    PlugIn();
    _source->Stop();
    _source->Play();
    EXPECT_NEAR(Listen().Left / full, 1, 0.02);
    EXPECT_TRUE(clip.Data().Samples.empty());
}

TEST_F(Audio, ClipsEndWithoutADeviceAndBadOnesAreRefused) {
    _source->Play();
    EXPECT_NEAR(FramesUntilItEnds(), 31, 1);
    PlugIn();
    _source->Play();
    EXPECT_GT(Listen().Left, 5000) << "a device plugged in later has them read again";

    EXPECT_THROW(AudioClip::Load("Missing"), ContentError);
    // A file cut off after 99 bytes still loads; the error comes only when Play needs its sound.
    _source->SetClip(AudioClip::Load("Cut"));
    EXPECT_THROW(_source->Play(), ContentError);
    EXPECT_FALSE(_source->IsPlaying());
}

// Music and ambient loops are decoded as they play, a few small buffers ahead, and come round without a gap.
TEST_F(Audio, ALongClipIsStreamedInSmallBuffersAndLoopsWithoutAGap) {
    PlugIn();
    AudioDevice& device = _app.Instance<AudioDevice>();
    // Two channels of two bytes for each frame of each buffer.
    const size_t bufferBytes = AudioDevice::StreamBuffers * AudioDevice::StreamBufferFrames * 2 * 2;
    _source->SetClip(AudioClip::Load("Long"));
    ASSERT_TRUE(_source->Clip().IsStreamed());
    EXPECT_FALSE(AudioClip::Load("Tone").IsStreamed());
    _source->SetLoop(true);
    _source->Play();
    EXPECT_NEAR(Listen(60).Hertz, 400, 2);
    EXPECT_LE(device.HeldBytes(), bufferBytes) << "a stream holds only its buffers, not the whole clip";

    // Across the end of the loop and back in: every frame is heard, at one pitch.
    Listen(6 * 60 - 68);
    // Forget earlier frames, so that the check below covers only those around the seam.
    _quietest = 1e9f;
    const Heard seam = Listen(12);
    EXPECT_NEAR(seam.Hertz, 400, 10);
    EXPECT_GT(_quietest, 5000) << "no gap where the loop comes round";
    EXPECT_TRUE(_source->IsPlaying());

    // Paused and started again from where it was.
    _app.SetPaused(true);
    device.Render(0.1f);
    EXPECT_LT(std::ranges::max(device.Render(0.2f).Samples), Silence);
    EXPECT_EQ(device.HeldBytes(), 0u) << "a silenced stream lets go of its buffers";
    _app.SetPaused(false);
    EXPECT_GT(Listen(4).Left, 5000);

    _source->Stop();
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(Audio, AStreamedOneShotEndsOnTimeWithAndWithoutADevice) {
    _source->SetClip(AudioClip::Load("Long"));
    _source->Play();
    EXPECT_NEAR(FramesUntilItEnds(), LongSeconds * 60, 2);

    PlugIn();
    _source->Play();
    // Listens for 351 of the 360 frames, just short of the end; the 21 after that go past it.
    EXPECT_GT(Listen(static_cast<int>(LongSeconds * 60) - 10).Left, 5000);
    EXPECT_TRUE(_source->IsPlaying());
    Listen(20);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_LT(Listen().Left, Silence);
    EXPECT_EQ(_app.Instance<AudioDevice>().HeldBytes(), 0u);
}

// A page spoilt in the middle is skipped over, as a player would: what is whole is heard and the clip still ends.
TEST_F(Audio, ADamagedStreamPlaysWhatIsWholeAndEnds) {
    PlugIn();
    _source->SetClip(AudioClip::Load("Spoilt"));
    _source->Play();
    EXPECT_GT(Listen().Left, 5000);
    // Each turn steps two frames, so the limit allows twice the length of the clip before the test
    // gives up.
    for (int frame = 0; frame < LongSeconds * 60 && _source->IsPlaying(); ++frame) Listen(1);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_LT(Listen().Left, Silence);
}

}  // namespace Engine
