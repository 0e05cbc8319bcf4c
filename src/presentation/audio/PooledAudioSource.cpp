/*
 * Takes a track from its setup to its end as a small state machine. The setters fill the source,
 * Play starts it, and LateUpdate advances a clock that decides when a loop cycle is complete or a
 * one-shot must end. Both ways of ending lead to SimpleStop, which empties the source before it
 * reports completion, so it can be set up again. The fades share one tween, whose completion
 * action sets the state that follows. Properties and clip must be set before Play, or it does
 * nothing.
 */
#include "presentation/audio/PooledAudioSource.h"

#include <utility>

#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"

namespace Borea {

PooledAudioSource& PooledAudioSource::SetClip(AudioClip clip) {
    _source->SetClip(std::move(clip));
    return *this;
}

PooledAudioSource& PooledAudioSource::SetProperties(const AudioTrackProperties& properties) {
    _properties = properties;
    // A track that can fade is set to its minimum here because Play starts the source before it
    // calls FadeIn. At the maximum it would start loud and then drop.
    _source->SetVolume(properties.FadePossible() ? properties.MinVolume : properties.MaxVolume);
    _source->SetPitch(properties.Pitch);
    _source->SetSpatialBlend(properties.SpatialBlend);
    _source->SetMinDistance(0);
    _source->SetMaxDistance(properties.Distance);
    _source->SetSpread(properties.Spread);
    return *this;
}

PooledAudioSource& PooledAudioSource::SetFollowTarget(Ref<SceneObject> target) {
    _followTarget = std::move(target);
    Follow();
    return *this;
}

PooledAudioSource& PooledAudioSource::SetOutput(std::optional<MixerGroup> group) {
    _source->SetOutput(group);
    return *this;
}

PooledAudioSource& PooledAudioSource::SetLoop(bool loop) {
    _source->SetLoop(loop);
    return *this;
}

PooledAudioSource& PooledAudioSource::OnPlay(Action action) {
    _onPlay = std::move(action);
    return *this;
}

PooledAudioSource& PooledAudioSource::OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

PooledAudioSource& PooledAudioSource::OnLoopCycleComplete(Action action) {
    _onLoopCycleComplete = std::move(action);
    return *this;
}

void PooledAudioSource::Play() {
    if (!HasTrack()) return;
    SimplePlay();
    if (_properties->FadePossible()) FadeIn();
}

void PooledAudioSource::Stop(bool force) {
    if (!HasTrack()) return;
    force || !_properties->FadePossible() ? SimpleStop() : FadeStop();
}

void PooledAudioSource::Fade(bool fadeIn) {
    if (_currentState != SourceState::Playing) return;
    // Unlike FadeStop, this fade out ends in Playing, so the track runs on at its minimum volume
    // and can be faded in again.
    fadeIn ? FadeIn() : FadeOut([this] { _currentState = SourceState::Playing; });
}

void PooledAudioSource::SetVolume(float value, bool force) {
    if (!HasTrack()) return;
    if (force) {
        _fade.Kill();
        _currentState = SourceState::Playing;
    }
    if (_currentState == SourceState::Playing) _source->SetVolume(value);
}

void PooledAudioSource::LateUpdate() {
    if (_currentState == SourceState::Stopped) return;
    _playingTime += GameTime().Delta;
    _source->Loop() ? CountLoopCycles() : EndOneShot();
    Follow();
}

void PooledAudioSource::CountLoopCycles() {
    // The threshold grows with the count: for a clip of 2.5 seconds with 3 cycles completed, the
    // fourth completes at 2.5 * 4 = 10 seconds. At most one cycle is counted per update.
    if (_playingTime < _source->Clip().Length() * static_cast<float>(_completedLoopCycles + 1)) return;
    ++_completedLoopCycles;
    // A copy, since the action may stop the source, which clears it.
    if (const Action action = _onLoopCycleComplete) action();
}

void PooledAudioSource::EndOneShot() {
    // The fade is placed to end with the clip: 5 seconds with a fade out of 1.5 start fading at
    // 3.5. The state check keeps later updates from starting it over.
    const double fadeStart = _source->Clip().Length() - _properties->FadeOutTime.TotalSeconds();
    if (_currentState != SourceState::FadingOut && _playingTime >= fadeStart) FadeStop();
}

void PooledAudioSource::Follow() {
    if (_followTarget) Owner().SetPosition(_followTarget->Position());
}

void PooledAudioSource::SimplePlay() {
    _completedLoopCycles = 0;
    _playingTime = 0;
    if (_onPlay) _onPlay();
    _source->Play();
    _currentState = SourceState::Playing;
}

// Clearing the follow target does not move the owner, so its position is reset separately. Without
// properties, TrackType reports None again.
void PooledAudioSource::SimpleStop() {
    _currentState = SourceState::Stopped;
    _fade.Kill();
    SetClip({}).SetOutput({}).SetFollowTarget({}).OnPlay({}).OnLoopCycleComplete({});
    _properties.reset();
    Owner().SetPosition(Vector3::Zero);
    // Runs last and is taken out of the field first, so the action may set up the next track on
    // this source without its new completion action being erased.
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
}

void PooledAudioSource::FadeIn() {
    _currentState = SourceState::FadingIn;
    FadeAudio(_properties->FadeInTime, _properties->MinVolume, _properties->MaxVolume,
              [this] { _currentState = SourceState::Playing; });
}

void PooledAudioSource::FadeOut(Action then) {
    _currentState = SourceState::FadingOut;
    FadeAudio(_properties->FadeOutTime, _properties->MaxVolume, _properties->MinVolume, std::move(then));
}

void PooledAudioSource::FadeStop() {
    FadeOut([this] { SimpleStop(); });
}

void PooledAudioSource::FadeAudio(TimeSpan duration, float startVolume, float targetVolume, Action then) {
    // The former tween has to go first, or two of them would write the volume in turn.
    _fade.Kill();
    _source->SetVolume(startVolume);
    const auto setVolume = [this](float volume) { _source->SetVolume(volume); };
    _fade = Tweens::Value(this, startVolume, targetVolume, static_cast<float>(duration.TotalSeconds()), setVolume)
                .SetEase(Ease::Linear)
                .OnComplete(std::move(then));
}

}  // namespace Borea
