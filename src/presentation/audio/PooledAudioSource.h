#pragma once

#include <functional>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"
#include "presentation/audio/AudioTrackProperties.h"

namespace Borea {

enum class SourceState { Playing, FadingIn, FadingOut, Stopped };

/// Plays one track at a time, with its fades. A one-shot ends by game time.
class PooledAudioSource final : public Component {
public:
    using Action = std::function<void()>;

    void Init(Ref<AudioSource> source) { _source = std::move(source); }

    // These last until it stops.
    PooledAudioSource& SetClip(AudioClip clip);
    PooledAudioSource& SetProperties(const AudioTrackProperties& properties);
    /// Without a target it sounds from the world's origin.
    PooledAudioSource& SetFollowTarget(Ref<SceneObject> target);
    PooledAudioSource& SetOutput(std::optional<MixerGroup> group);
    PooledAudioSource& SetLoop(bool loop);
    PooledAudioSource& OnPlay(Action action);
    PooledAudioSource& OnComplete(Action action);
    PooledAudioSource& OnLoopCycleComplete(Action action);

    void Play();
    /// Without `force`, a track that can fade falls from its maximum volume first.
    void Stop(bool force);
    /// Ignored during another fade. It plays on afterwards.
    void Fade(bool fadeIn);
    /// Ignored during a fade, unless `force` ends that fade.
    void SetVolume(float value, bool force);
    void SetMaxDistance(float value) { _source->SetMaxDistance(value); }

    /// None while idle.
    AudioTrackType TrackType() const { return _properties ? _properties->AudioTrackType : AudioTrackType::None; }
    bool Fading() const { return _currentState == SourceState::FadingIn || _currentState == SourceState::FadingOut; }
    int CompletedLoopCycles() const { return _completedLoopCycles; }
    float PlayingTime() const { return _playingTime; }

private:
    void LateUpdate() override;

    bool HasTrack() const { return _properties && _source->Clip(); }
    void CountLoopCycles();
    void EndOneShot();
    void Follow();
    void SimplePlay();
    void SimpleStop();
    void FadeIn();
    void FadeOut(Action then);
    void FadeStop();
    void FadeAudio(TimeSpan duration, float startVolume, float targetVolume, Action then);

    Action _onPlay;
    Action _onComplete;
    Action _onLoopCycleComplete;
    Ref<AudioSource> _source;
    Ref<SceneObject> _followTarget;
    std::optional<AudioTrackProperties> _properties;
    Tween _fade;
    SourceState _currentState = SourceState::Stopped;
    int _completedLoopCycles = 0;
    float _playingTime = 0;
};

}  // namespace Borea
