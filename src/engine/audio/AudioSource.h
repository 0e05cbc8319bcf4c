#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a clip from its object's place. It keeps time by the frames, so clips end alike with and without a device.
class AudioSource : public Component {
public:
    void Describe(Fields& field) override;

    /// Starts from the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playback.has_value(); }

    const AudioClip& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClip clip);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// 2 plays twice as fast, an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    /// None plays outside the mixer's groups.
    void SetOutput(std::optional<MixerGroup> group) { _output = group; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// From 0, the same everywhere, to 1, wholly by distance and direction.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    /// The volume falls in a straight line from full at the minimum distance to none at the maximum.
    void SetMinDistance(float metres) { _minDistance = metres; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float metres) { _maxDistance = metres; }
    /// 0 is heard from where it is, 180 from both sides alike and 360 from the opposite side.
    void SetSpread(float degrees) { _spread = degrees; }

private:
    struct Playback {
        /// Seconds into the clip; none until the end of the frame in which it was started.
        std::optional<float> Position;
        /// Held only while it can be heard.
        std::optional<AudioDevice::Voice> Voice;
        Subscription PerFrame;
        Subscription OnPause;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance();
    void Sound(AudioDevice& device);
    void Silence();
    float Speed() const;
    VoiceSettings Heard() const;

    AudioClip _clip;
    std::optional<MixerGroup> _output;
    bool _loop = false;
    bool _playOnAwake = false;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    float _minDistance = 0;
    float _maxDistance = 30;
    float _spread = 0;
    std::optional<Playback> _playback;
};

}  // namespace Engine
