#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/audio/AudioTrackType.h"

namespace Borea {
class InGameAudioConfig;
}  // namespace Borea

namespace Tarnis {

/// The only path to the speakers. An operation that names a track acts on the earliest started source that plays it,
/// and does nothing when there is none.
class IMultiChannelAudioService {
public:
    virtual ~IMultiChannelAudioService() = default;

    /// Each track that has just started.
    virtual Observable<AudioTrackType> PlayAudioListener() const = 0;
    /// From which callers pick their tracks.
    virtual const Borea::InGameAudioConfig& InGameAudioConfig() const = 0;

    /// Mutes every group but the music, or fades them back in.
    virtual void SetSoundVolume(bool isEnabled) = 0;
    virtual void SetMusicVolume(bool isEnabled) = 0;
    virtual void SetAudioListenerFollowTarget(Ref<SceneObject> target) = 0;

    virtual void PlayTrack(AudioTrackType trackType, Ref<SceneObject> followTarget = {},
                           std::function<void(bool)> onComplete = {}) = 0;
    virtual void PlayTrackLooped(AudioTrackType trackType, Ref<SceneObject> followTarget = {}) = 0;
    /// Without `force`, a track that has a fade fades out first.
    virtual void StopTrack(AudioTrackType trackType, bool force = false) = 0;
    /// Fades up to the track's maximum volume or down to its minimum; it keeps playing.
    virtual void FadeTrack(AudioTrackType trackType, bool fadeIn) = 0;
    virtual void RestoreAudioListener() = 0;

    virtual bool Active(AudioTrackType trackType) const = 0;
    virtual bool Fading(AudioTrackType trackType) const = 0;
    virtual bool HasAudioClip(AudioTrackType type) const = 0;

    virtual void SetAudioSourceDistance(AudioTrackType trackType, float distance) = 0;
    /// `force` overrides a fade in progress.
    virtual void SetAudioSourceVolume(AudioTrackType trackType, float volume, bool force = false) = 0;
    /// Animates a mixer group's volume to a value from 0 to 1.
    virtual void PlayMixerVolumeAnimation(const std::string& mixerName, float value) = 0;
};

}  // namespace Tarnis
