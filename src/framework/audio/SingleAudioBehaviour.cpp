/*
 * Tracks the sounds it has started in one map, _audioInstances, keyed by the id from IdOf. Play
 * adds an entry, FixedUpdate looks for entries whose source has gone quiet, and Finish removes an
 * entry, stops its source and reports to the callback. A bare clip first gets a child object with
 * its own source and then takes the same path. PlayAsync turns the callback into a task, and Loop
 * repeats PlayAsync until it gives false.
 */
#include "framework/audio/SingleAudioBehaviour.h"

#include "base/Format.h"
#include "base/Guid.h"
#include "base/Sequences.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"

namespace Tarnis {
namespace {

Ref<SingleAudioBehaviour>& LiveInstance() {
    return App().Instance<Ref<SingleAudioBehaviour>>();
}

}  // namespace

Ref<SingleAudioBehaviour> SingleAudioBehaviour::Instance() {
    return LiveInstance();
}

std::string SingleAudioBehaviour::IdOf(const Ref<AudioSource>& source) {
    if (!source || !source->Clip()) return {};
    // A source on the object Door with a clip creak of 44100 frames gets as-Door:creak:44100. Two
    // sources that agree in all three parts share one entry and count as one sound.
    return Format("as-{0}:{1}:{2}", source->Owner().Name(), source->Clip().Name(), source->Clip().Frames());
}

void SingleAudioBehaviour::Describe(Fields& field) {
    field("defaultListener", _defaultListener);
}

void SingleAudioBehaviour::Awake() {
    // A later copy removes itself and leaves the first one registered, with its sounds and
    // callbacks.
    if (LiveInstance()) return DestroyComponent();
    LiveInstance() = this;
    Owner().KeepAcrossScenes();
}

void SingleAudioBehaviour::SetSingleListener(bool isSingle) {
    // The old watch ends first, so turning it on twice leaves one watch running, and turning it
    // off needs nothing more.
    _listenerWatch.Dispose();
    if (isSingle)
        _listenerWatch = Interval(1, TimeBase::Real).Subscribe(this, &SingleAudioBehaviour::RemoveOtherListeners);
}

void SingleAudioBehaviour::RemoveOtherListeners() {
    for (const Ref<AudioListener>& listener : Scenes::FindComponents<AudioListener>()) {
        if (listener != _defaultListener) listener->DestroyComponent();
    }
}

float SingleAudioBehaviour::Volume() const {
    // This is the mixer's master volume, which is separate from the volume that Play sets on a
    // single source.
    return App().Instance<AudioMixer>().MasterVolume();
}

void SingleAudioBehaviour::SetVolume(float volume) {
    App().Instance<AudioMixer>().SetMasterVolume(volume);
}

void SingleAudioBehaviour::Play(const Ref<AudioSource>& source, float volume, OnComplete onComplete) {
    if (Active(source)) return;
    source->Play();
    source->SetVolume(volume);
    // A sound that has ended since the last physics step still owes its callback.
    const AudioInstance ended = std::exchange(_audioInstances[IdOf(source)], {source, std::move(onComplete)});
    // The new entry is already stored here, so a callback that asks for the same source again
    // finds it playing and is turned away.
    if (ended.Completion) ended.Completion(true);
}

void SingleAudioBehaviour::Play(const AudioClip& clip, float volume, OnComplete onComplete) {
    if (!clip) return;
    // The prefix lets Finish recognise the object as its own to destroy, and the clip name lets
    // SourcesOf find it. The fresh Guid gives each start its own id, so one clip can overlap
    // itself.
    const auto object = SceneObject::Create(Format("{0}{1}:{2}", DynamicPrefix, clip.Name(), Guid::NewGuid()), Owner());
    const Ref<AudioSource> source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    Play(source, volume, std::move(onComplete));
}

// Takes the sound by value, because the coroutine may still be waiting when the caller's reference
// is gone.
template <class Sound>
Task<bool> SingleAudioBehaviour::PlayToEndAsync(Sound sound, float volume) {
    const CompletionSource<bool> ended{this};
    Play(sound, volume, [ended](bool completed) { ended.TrySetResult(completed); });
    co_return co_await ended.Task();
}

Task<bool> SingleAudioBehaviour::PlayAsync(const Ref<AudioSource>& source, float volume) {
    // Play would drop the callback of a source that is already playing and the task would never
    // end, so that case is answered beforehand. The overload for clips does the same for an empty
    // clip.
    return Active(source) ? Task<bool>::FromResult(false) : PlayToEndAsync(source, volume);
}

Task<bool> SingleAudioBehaviour::PlayAsync(const AudioClip& clip, float volume) {
    return clip ? PlayToEndAsync(clip, volume) : Task<bool>::FromResult(false);
}

// Goes round again only after a sound that ended by itself. Stop makes the task give false, as
// does a sound that could not be started, and either ends the loop.
template <class Sound>
Task<> SingleAudioBehaviour::LoopAsync(Sound sound, float volume) {
    while (co_await PlayAsync(sound, volume)) continue;
}

void SingleAudioBehaviour::Loop(const Ref<AudioSource>& source, float volume) {
    LoopAsync(source, volume).Forget();
}

void SingleAudioBehaviour::Loop(const AudioClip& clip, float volume) {
    LoopAsync(clip, volume).Forget();
}

void SingleAudioBehaviour::Stop(const AudioClip& clip) {
    // SourcesOf returns a list of its own, so Finish can destroy the child objects while the loop
    // runs.
    for (const Ref<AudioSource>& source : SourcesOf(clip)) Stop(source);
}

void SingleAudioBehaviour::Stop() {
    for (const Ref<AudioSource>& source : ChildSources("")) Stop(source);
}

bool SingleAudioBehaviour::Active(const Ref<AudioSource>& source) const {
    // Only sounds started through this service have an entry. A source that other code has set
    // playing is not active here.
    const AudioInstance* instance = _audioInstances.Find(IdOf(source));
    return instance && instance->IsPlaying();
}

bool SingleAudioBehaviour::Active(const AudioClip& clip) const {
    return Any(SourcesOf(clip), [this](const Ref<AudioSource>& source) { return Active(source); });
}

bool SingleAudioBehaviour::AudioInstance::IsPlaying() const {
    // A source that no longer exists counts as ended, so the next FixedUpdate clears its entry.
    return Source && Source->IsPlaying();
}

void SingleAudioBehaviour::FixedUpdate() {
    for (const std::string& id : _audioInstances.Keys()) {
        // A callback may have removed other entries during this loop. Such an id yields an empty
        // instance, and Finish then returns without doing anything.
        if (!_audioInstances.ValueOr(id).IsPlaying()) Finish(id, true);
    }
}

void SingleAudioBehaviour::Finish(const std::string& id, bool completed) {
    const AudioInstance instance = _audioInstances.ValueOr(id);
    // An id that has no entry ends here, so stopping a sound twice calls its callback once.
    if (!_audioInstances.Remove(id)) return;
    if (instance.Source) {
        instance.Source->Stop();
        if (instance.Source->Owner().Name().starts_with(DynamicPrefix)) instance.Source->Owner().DestroyImmediate();
    }
    // The callback comes last because it may start the same source again. Removing the entry or
    // stopping the source after it would cut off the new sound.
    if (instance.Completion) instance.Completion(completed);
}

std::vector<Ref<AudioSource>> SingleAudioBehaviour::ChildSources(const std::string& namePrefix) const {
    std::vector<Ref<AudioSource>> sources;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        const auto source = child->GetComponent<AudioSource>();
        if (source && child->Name().starts_with(namePrefix)) sources.push_back(source);
    }
    return sources;
}

std::vector<Ref<AudioSource>> SingleAudioBehaviour::SourcesOf(const AudioClip& clip) const {
    // Once the component is gone its children are not looked up, so Stop does nothing for a clip
    // and Active gives false.
    if (!clip || !IsAlive()) return {};
    return ChildSources(std::string(DynamicPrefix) + clip.Name());
}

}  // namespace Tarnis
