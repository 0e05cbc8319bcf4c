/*
 * Declares the component through which callers address sound by track type and not by source:
 * FindSource picks the started source that answers for a type. Having a clip and being active are
 * separate questions, one answered from the buffered clips and the other from the started sources.
 * The sources come and go with the tracks, while the mixer groups and the followed target are kept
 * here for the whole component.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/injection/SingleInstance.h"
#include "framework/utilities/Animations.h"
#include "presentation/audio/AudioTracksPool.h"
#include "presentation/audio/InGameAudioConfig.h"

namespace Borea {

/// Plays the clip that is named like a track on a pooled source, and runs the mixer and the listener.
class MultiChannelAudioService final : public Component,
                                       public IMultiChannelAudioService,
                                       public SingleInstance<MultiChannelAudioService> {
public:
    void Describe(Fields& field) override;

    // Handed out as an Observable, so callers can subscribe while the subject that emits stays
    // private.
    Observable<AudioTrackType> PlayAudioListener() const override { return _audioPlaySubject; }
    // Refers into this component, so it must not outlive it. The return type is qualified because
    // the method's own name hides the type inside the class.
    const Borea::InGameAudioConfig& InGameAudioConfig() const override { return _inGameAudioConfig; }

    void SetSoundVolume(bool isEnabled) override;
    void SetMusicVolume(bool isEnabled) override;
    // Stores the target and moves nothing at this point. An empty reference replaces the former
    // target too.
    void SetAudioListenerFollowTarget(Ref<SceneObject> target) override { _followTarget = std::move(target); }

    void PlayTrack(AudioTrackType trackType, Ref<SceneObject> followTarget = {},
                   std::function<void(bool)> onComplete = {}) override;
    void PlayTrackLooped(AudioTrackType trackType, Ref<SceneObject> followTarget = {}) override;
    void StopTrack(AudioTrackType trackType, bool force = false) override;
    void FadeTrack(AudioTrackType trackType, bool fadeIn) override;
    void RestoreAudioListener() override;

    bool Active(AudioTrackType trackType) const override { return FindSource(trackType).IsSet(); }
    bool Fading(AudioTrackType trackType) const override;
    // Tests for the key alone, whatever clip is stored under it.
    bool HasAudioClip(AudioTrackType type) const override { return _bufferedClips.contains(type); }

    void SetAudioSourceDistance(AudioTrackType trackType, float distance) override;
    void SetAudioSourceVolume(AudioTrackType trackType, float volume, bool force = false) override;
    void PlayMixerVolumeAnimation(const std::string& mixerName, float value) override;

private:
    void Awake() override;
    void LateUpdate() override;

    void StartTrack(AudioTrackType trackType, Ref<SceneObject> followTarget, bool loop,
                    std::function<void(bool)> onComplete);
    /// The earliest started source of the track.
    Ref<PooledAudioSource> FindSource(AudioTrackType trackType) const;

    void SwitchGroup(MixerGroup group, bool isEnabled);
    void AnimateGroup(MixerGroup group, float from, float to);

    Ref<AudioListener> _defaultListener;
    NumberAnimation _mixerAnimation;
    Borea::InGameAudioConfig _inGameAudioConfig;
    std::map<AudioTrackType, AudioClip> _bufferedClips;
    // Keyed by group, so a group has at most one tween here.
    std::map<MixerGroup, Tween> _mixerTweens;
    Ref<SceneObject> _followTarget;
    AudioTracksPool _pool;
    /// In the order they were started.
    std::vector<Ref<PooledAudioSource>> _activeSources;
    Subject<AudioTrackType> _audioPlaySubject;
};

}  // namespace Borea
