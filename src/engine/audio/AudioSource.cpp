/*
 * Turns a component's settings into a sounding voice, frame by frame. Play checks the clip and
 * subscribes Advance, which moves the position by unscaled time and lets Sound start, adjust or
 * give up the device's voice. The position, not the device, decides when the clip ends, so a voice
 * can be lost and regained in the middle of playback.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

// The lower bound keeps the position moving towards the clip's end even when the pitch is set to 0
// or below.
constexpr float SlowestPitch = 0.05f, FastestPitch = 8;

}  // namespace

void AudioSource::Describe(Fields& field) {
    field("clip", _clip);
    field("output", _output);
    field("loop", _loop);
    field("playOnAwake", _playOnAwake);
    field("volume", _volume);
    field("pitch", _pitch);
    field("spatialBlend", _spatialBlend);
    field("minDistance", _minDistance);
    field("maxDistance", _maxDistance);
    field("spread", _spread);
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    // A damaged clip fails here, once, instead of in every frame. Without a device only its length is needed.
    if (!App().Find<AudioDevice>()) {
        _clip.Length();
        _clip.LeaveSamples(nullptr);
    } else if (!_clip.IsStreamed()) {
        _clip.Data();
    }
    // Both callbacks capture this, so Stop, which OnDisable also calls, has to dispose of them.
    _playback = Playback{.PerFrame = App().Add(Phase::Audio, [this] { Advance(); }),
                         .OnPause = App().PauseListener().Subscribe([this](bool) { Silence(); })};
}

void AudioSource::Stop() {
    if (!_playback) return;
    Silence();
    _playback->PerFrame.Dispose();
    _playback->OnPause.Dispose();
    _playback.reset();
}

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::Advance() {
    if (App().IsPaused() || App().Instance<AudioMixer>().IsPaused()) return Silence();

    std::optional<float>& position = _playback->Position;
    // The first call sets 0 instead of adding the frame's time, so the clip's opening is not
    // skipped.
    position = position ? *position + GameTime().UnscaledDelta * Speed() : 0;
    // 10.5 seconds into a looping clip of 10 becomes 0.5, so the end below is not reached.
    if (_loop) position = std::fmod(*position, _clip.Length());

    AudioDevice* device = App().Find<AudioDevice>();
    if (*position >= _clip.Length()) {
        // The device runs a little behind the frames, and may finish what it has.
        if (const auto voice = std::exchange(_playback->Voice, {})) device->Release(*voice);
        Stop();
    } else if (device) {
        Sound(*device);
    }
}

void AudioSource::Sound(AudioDevice& device) {
    const VoiceSettings settings = Heard();
    // Written as a negation so that a gain that is not a number is silenced as well.
    if (!(settings.Gain > 0)) {
        Silence();
    } else if (_playback->Voice) {
        device.Adjust(*_playback->Voice, settings);
    } else if (_clip.IsStreamed()) {
        // A stream is opened only for a voice that it can have.
        if (device.HasFreeVoice()) _playback->Voice = device.Start(_clip.OpenStream(), *_playback->Position, settings);
    } else {
        // When no voice is free this stays none, and the next frame tries again from the position
        // reached by then.
        _playback->Voice = device.Start(_clip.Data(), *_playback->Position, settings);
        _clip.LeaveSamples(&device);
    }
}

// Leaves the position alone, so Sound can later start a new voice from there. Without a voice it
// does nothing.
void AudioSource::Silence() {
    if (const auto voice = std::exchange(_playback->Voice, {})) App().Instance<AudioDevice>().Stop(*voice);
}

float AudioSource::Speed() const {
    return Clamp(_pitch, SlowestPitch, FastestPitch);
}

VoiceSettings AudioSource::Heard() const {
    const Vector3 place = AudioListener::Relative(Owner().Position());
    const float distance = place.Magnitude();
    // Between 0 and 30 metres, a distance of 15 gives 0.5, which a spatial blend of 0.5 softens to
    // a factor of 0.75.
    const float rollOff = distance > _maxDistance ? 0 : 1 - InverseLerp(_minDistance, _maxDistance, distance);
    return {.Gain = _volume * Lerp(1.f, rollOff, _spatialBlend) * App().Instance<AudioMixer>().GainOf(_output),
            .Pan = place.Normalized().X * Clamp01(_spatialBlend) * std::cos(_spread / 2 * DegreesToRadians),
            .Pitch = Speed(),
            .Loop = _loop};
}

}  // namespace Engine
