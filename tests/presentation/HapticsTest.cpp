/*
 * Plays haptic clips through the Android and preset services on a fake vibrator that records each
 * vibration, then compares the strengths felt and the lines logged. Start creates a service on the
 * shared settings and logger, and Step runs the frames in which accumulated requests are played.
 * Accumulate waits for such a frame, while Vibrate plays at once. The Android bridge is also
 * tested by itself, for its handling of amplitudes and platforms.
 */
#include <gmock/gmock.h>

#include "RecordingLogger.h"
#include "engine/platform/PlatformFacts.h"
#include "framework/settings/EphemeralSettingsService.h"
#include "presentation/haptics/AndroidNativeHapticService.h"
#include "presentation/haptics/GameHapticClips.h"
#include "presentation/haptics/PresetHapticService.h"
#include "support/FakeDevices.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Haptics : public testing::Test {
protected:
    Haptics() {
        _app.Provide<IVibrator>(_devices);
        _settings.SetVibrationEnabled(true);
    }

    template <class T>
    T& Start() {
        // The application is given the service, so the returned reference outlives this local
        // pointer. The log is cleared last to keep messages from initialization out of the
        // expected lines.
        const auto service = std::make_shared<T>(_settings, _log);
        _app.Provide(service);
        service->InitializeAsync().Forget();
        _log.Lines.clear();
        return *service;
    }

    void Step(int frames = 1) {
        while (frames-- > 0) _app.Step();
    }

    /// The amplitudes of each vibration so far, from 0 to 255.
    std::vector<std::vector<int>> Felt() const {
        return Map(_devices->Vibrations, [](const auto& steps) {
            return Map(steps, [](VibrationStep step) { return RoundToInt(step.Strength * 255); });
        });
    }

    RecordingLogger _log;
    EphemeralSettingsService _settings;
    std::shared_ptr<FakeDevices> _devices = std::make_shared<FakeDevices>();
    // Declared after the logger, the settings and the devices, and so destroyed before them: the
    // services it is given were built on references to the first two.
    Application _app;
    Shared<IHapticClip> _collect = Share(CollectClip{"collect-default", 0});
    Shared<IHapticClip> _shove = Share(ShoveClip{"shove-default", 0});
};

TEST_F(Haptics, AFramesRequestsFoldIntoOneVibrationAndNoneWhenSwitchedOff) {
    auto& haptics = Start<AndroidNativeHapticService>();
    // The first clip claims the frame. Two more of the same clip are folded into it, while the
    // different clip is refused on the spot, so its line comes before the one about folding.
    for (const auto& clip : {_collect, _collect, _shove, _collect}) haptics.Accumulate(clip);
    EXPECT_THAT(Felt(), IsEmpty());
    Step(3);
    EXPECT_THAT(Felt(), SizeIs(1));
    EXPECT_THAT(_log.Lines, ElementsAre("[Vibrate]: Ignoring... shove-default. Another accumulation in progress...",
                                        "[Vibrate]: Folded 2 to collect-default",
                                        "VibratePredefined (4): Predefined effect called"));

    haptics.Accumulate(Share(BaseHapticClip{"odd", 0}));
    Step();
    EXPECT_THAT(_log.Warnings, ElementsAre("[Haptics]: Unsupported clip type. odd"));

    _log.Lines.clear();
    _settings.SetVibrationEnabled(false);
    haptics.Accumulate(_collect);
    Step(3);
    // The one vibration is the earlier one, which was not cleared; with the setting off, nothing
    // is added and nothing is logged.
    EXPECT_THAT(Felt(), SizeIs(1));
    EXPECT_THAT(_log.Lines, IsEmpty());
}

TEST_F(Haptics, EachDevicePlaysWhatItCan) {
    struct Case {
        SystemVibrator Device;
        std::vector<std::vector<int>> Felt;
        std::vector<std::string> Lines;
    };
    const std::string refused = "VibratePredefined (0): Device doesn't support Predefined Effects (Api Level >= 29)";
    const std::string ticked = "VibratePredefined (4): Predefined effect called";
    const std::string shove = "Vibrate((4), (32), -1, False): ";
    // Each case plays a collect clip and then a shove. The collect needs a predefined effect,
    // refused below level 29 and otherwise felt as 70. The shove asks for amplitude 32: level 25
    // can only run at full strength, 255, level 28 plays 32, and a device without amplitude
    // control drops the amplitudes and falls back to 255.
    const Case cases[] = {
        {{.ApiLevel = 25}, {{255}}, {refused, shove + "Legacy called"}},
        {{.ApiLevel = 28}, {{32}}, {refused, shove + "Effect with amplitudes called"}},
        {{.ApiLevel = 29}, {{70}, {32}}, {ticked, shove + "Effect with amplitudes called"}},
        {{.HasAmplitudeControl = false},
         {{70}, {255}},
         {ticked, shove + "Device doesn't have Amplitude Control, but Amplitudes was set",
          "Vibrate((4), (null), -1, False): Effect called"}},
        {{.HasVibrator = false},
         {},
         {"VibratePredefined (4): Device doesn't have Vibrator", shove + "Device doesn't have Vibrator"}},
    };
    auto& haptics = Start<AndroidNativeHapticService>();
    for (const auto& [device, felt, lines] : cases) {
        // The device is swapped under a service that is already initialized, so its abilities have
        // to be looked up at each call and not remembered.
        _app.Instance<SystemVibrator>() = device;
        _devices->Vibrations.clear();
        _log.Lines.clear();
        haptics.Vibrate(_collect);
        haptics.Vibrate(_shove);
        EXPECT_EQ(Felt(), felt);
        EXPECT_EQ(_log.Lines, lines);
    }
}

TEST_F(Haptics, TheBridgeBringsAmplitudesIntoRangeAndOnlyWarnsOnAnotherPlatform) {
    AndroidNativeHaptic bridge{_log};
    _app.Instance<PlatformFacts>().Kind = PlatformKind::Apple;
    // Initializing on another platform must leave the bridge unready without failing, and later
    // calls then warn and vibrate nothing.
    bridge.Initialize();
    bridge.Vibrate(20, 100, true);
    EXPECT_THAT(_log.Warnings, ElementsAre("[Android] Vibrate(20, 100, True): Not initialized"));

    _app.Instance<PlatformFacts>().Kind = PlatformKind::Android;
    bridge.Initialize();
    for (const int amplitude : {-1, 300, 0}) bridge.Vibrate(20, amplitude, false);
    bridge.Vibrate({5, 5}, std::vector{0, 300}, -1, false);
    bridge.Vibrate({5, 5, 5}, std::vector{0, 300}, -1, false);
    // Single amplitudes of -1 and 300 both come out as 255, and 0 as the default. In a pattern, 0
    // is raised to 1 and 300 lowered to 255. Three timings with two amplitudes do not fit
    // together, so the amplitudes are dropped and the pattern alternates between on and off.
    const std::vector<std::vector<int>> felt{{255}, {255}, {bridge.DefaultAmplitude()}, {1, 255}, {255, 0, 255}};
    EXPECT_EQ(Felt(), felt);
    EXPECT_THAT(_log.Warnings.back(), EndsWith("Amplitudes will be ignored."));
}

TEST_F(Haptics, ThePresetServiceTakesNoRequestUntilItsClipHasEnded) {
    auto& haptics = Start<PresetHapticService>();
    haptics.Accumulate(_shove);
    Step();
    haptics.Accumulate(_shove);
    haptics.Accumulate(_collect);
    // Requests made during playback are dropped, not queued: ten more frames bring no second
    // vibration. The strength 0.18 * 255 = 45.9 is felt as 46.
    Step(10);
    EXPECT_THAT(Felt(), ElementsAre(ElementsAre(RoundToInt(0.18f * 255))));

    haptics.Vibrate(Share(DefaultSuccessClip{"default-success", 0}));
    // A clip that cannot be played must end as a warning carrying its id; the exception must not
    // reach the caller.
    EXPECT_THAT(_log.Warnings, ElementsAre(StartsWith("[Haptics]: Exception(default-success). ")));

    const CancellationSource source;
    const Task<> playing = haptics.VibrateAsync(_collect, source.Token());
    EXPECT_FALSE(playing.IsCompleted());
    source.Cancel();
    // Cancelling ends the wait immediately, without another frame, and counts as success, so
    // callers need not handle a cancellation error.
    EXPECT_EQ(playing.Status(), TaskStatus::Succeeded);
}

}  // namespace
}  // namespace Borea
