/*
 * Plays tracks through pooled sources and sets the volume of the mixer groups. Awake loads the
 * clips by track, and StartTrack then checks the track, rents a source, sets it up and keeps it in
 * the active list until it completes. The stop, fade, distance and volume calls find their source
 * in that list and do nothing when the track is not playing. Mixer volume is separate: its
 * animations run on one tween per group.
 */
#include "presentation/audio/MultiChannelAudioService.h"

#include <algorithm>
#include <cmath>

#include "base/Sequences.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Borea {
namespace {

/// -60 dB, which is "off".
constexpr float QuietestVolume = 0.001f;
/// How far below 1 a full group stays.
constexpr float Headroom = 0.01f;

AudioMixer& Mixer() {
    return App().Instance<AudioMixer>();
}

void SetMixerVolume(MixerGroup group, float volume) {
    Mixer().SetDecibels(group, 20 * std::log10(std::clamp(volume, QuietestVolume, 1 - Headroom)));
}

// Adds the headroom back, so a full group, stored as 0.99, reads as 1; a silent one reads as
// 0.011.
float GetMixerVolume(MixerGroup group) {
    return std::pow(10.f, Mixer().Decibels(group) / 20) + Headroom;
}

std::optional<MixerGroup> GroupNamed(std::string_view name) {
    return FindFirst(EnumValues<MixerGroup>(), [name](MixerGroup group) { return NameOf(group) == name; });
}

}  // namespace

void MultiChannelAudioService::Describe(Fields& field) {
    field("listener", _defaultListener);
    field("mixerAnimation", _mixerAnimation);
    field("config", _inGameAudioConfig);
}

void MultiChannelAudioService::Awake() {
    if (!BecomeInstance(*this)) return;
    _pool = AudioTracksPool{Owner()};
    for (const AudioClip& clip : AudioClip::LoadAll()) {
        // A clip is found by its name, which must parse as the name of a track; other clips are
        // skipped.
        if (const auto track = TryParseEnum<AudioTrackType>(clip.Name())) _bufferedClips.emplace(*track, clip);
    }
}

void MultiChannelAudioService::LateUpdate() {
    if (_followTarget) _defaultListener->Owner().SetPosition(_followTarget->Position());
}

void MultiChannelAudioService::PlayTrack(AudioTrackType trackType, Ref<SceneObject> followTarget,
                                         std::function<void(bool)> onComplete) {
    StartTrack(trackType, std::move(followTarget), false, std::move(onComplete));
}

void MultiChannelAudioService::PlayTrackLooped(AudioTrackType trackType, Ref<SceneObject> followTarget) {
    StartTrack(trackType, std::move(followTarget), true, {});
}

void MultiChannelAudioService::StartTrack(AudioTrackType trackType, Ref<SceneObject> followTarget, bool loop,
                                          std::function<void(bool)> onComplete) {
    // When one of the checks below fails, nothing plays and onComplete is not called.
    const auto properties = TrackProperties(trackType);
    // At shutdown others may still ask for a sound when this has gone.
    if (!IsAlive() || !properties || !HasAudioClip(trackType)) return;

    PooledAudioSource& source = _pool.Rent();
    source.SetClip(_bufferedClips.at(trackType))
        .SetProperties(*properties)
        .SetFollowTarget(std::move(followTarget))
        .SetOutput(GroupNamed(properties->MixerGroup).value_or(MixerGroup::Sounds))
        .SetLoop(loop)
        .Play();
    // The caller's callback comes last, when the source is off the active list and back in the
    // pool, so a track it starts can reuse that source.
    source.OnComplete([this, &source, onComplete = std::move(onComplete)] {
        std::erase(_activeSources, Ref{&source});
        _pool.Return(source);
        if (onComplete) onComplete(true);
    });
    _activeSources.emplace_back(source);
    _audioPlaySubject.OnNext(trackType);
}

void MultiChannelAudioService::StopTrack(AudioTrackType trackType, bool force) {
    if (const auto source = FindSource(trackType)) source->Stop(force);
}

void MultiChannelAudioService::FadeTrack(AudioTrackType trackType, bool fadeIn) {
    if (const auto source = FindSource(trackType)) source->Fade(fadeIn);
}

bool MultiChannelAudioService::Fading(AudioTrackType trackType) const {
    const auto source = FindSource(trackType);
    return source && source->Fading();
}

void MultiChannelAudioService::SetAudioSourceDistance(AudioTrackType trackType, float distance) {
    if (const auto source = FindSource(trackType)) source->SetMaxDistance(distance);
}

void MultiChannelAudioService::SetAudioSourceVolume(AudioTrackType trackType, float volume, bool force) {
    if (const auto source = FindSource(trackType)) source->SetVolume(volume, force);
}

// Active sources stand in starting order, so with the same track playing twice this gives the
// earlier one.
Ref<PooledAudioSource> MultiChannelAudioService::FindSource(AudioTrackType trackType) const {
    return FirstOrDefault(_activeSources, [trackType](const Ref<PooledAudioSource>& source) {
        return source && source->TrackType() == trackType;
    });
}

void MultiChannelAudioService::RestoreAudioListener() {
    Mixer().SetPaused(false);
    Mixer().SetMasterVolume(1);
}

void MultiChannelAudioService::SetSoundVolume(bool isEnabled) {
    for (const MixerGroup group : EnumValues<MixerGroup>()) {
        if (group != MixerGroup::Music) SwitchGroup(group, isEnabled);
    }
}

void MultiChannelAudioService::SetMusicVolume(bool isEnabled) {
    SwitchGroup(MixerGroup::Music, isEnabled);
}

void MultiChannelAudioService::PlayMixerVolumeAnimation(const std::string& mixerName, float value) {
    if (const auto group = GroupNamed(mixerName)) AnimateGroup(*group, GetMixerVolume(*group), value);
}

void MultiChannelAudioService::SwitchGroup(MixerGroup group, bool isEnabled) {
    // A running tween would overwrite the silence set next.
    _mixerTweens[group].Kill();
    SetMixerVolume(group, 0);
    // Enabling also starts from silence, so a group that is already on dips and rises again.
    if (isEnabled) AnimateGroup(group, 0, 1);
}

void MultiChannelAudioService::AnimateGroup(MixerGroup group, float from, float to) {
    _mixerTweens[group].Kill();
    // One animation serves all groups, so both ends are set again before each Play.
    _mixerAnimation.SetupBeginValue(from);
    _mixerAnimation.SetupEndValue(to);
    _mixerTweens[group] = _mixerAnimation.Play([group](float volume) { SetMixerVolume(group, volume); }, this);
}

}  // namespace Borea
