#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/audio/IAudioService.h"

namespace Engine {
class AudioListener;
}

namespace Tarnis {

/// The full audio service, of which one lasts for the whole run. It knows a sound by the names of its source's object
/// and its clip, and plays a bare clip on a child object that lives as long as the sound.
class SingleAudioBehaviour final : public Component, public IAudioService {
public:
    static constexpr std::string_view DynamicPrefix = "$dynamic-";

    static Ref<SingleAudioBehaviour> Instance();
    /// Empty when the source or its clip is missing.
    static std::string IdOf(const Ref<AudioSource>& source);

    void Describe(Fields& field) override;

    /// While it is on, which it is from the start, every listener but the default one is removed within a second.
    bool SingleListener() const { return _listenerWatch.IsActive(); }
    void SetSingleListener(bool isSingle);

    float Volume() const override;
    void SetVolume(float volume) override;
    /// Ignores a source that is playing, and drops the callback.
    void Play(const Ref<AudioSource>& source, float volume, OnComplete onComplete) override;
    void Play(const AudioClip& clip, float volume, OnComplete onComplete) override;
    /// These two give false at once for a sound that they do not start.
    Task<bool> PlayAsync(const Ref<AudioSource>& source, float volume) override;
    Task<bool> PlayAsync(const AudioClip& clip, float volume) override;
    void Loop(const Ref<AudioSource>& source, float volume) override;
    void Loop(const AudioClip& clip, float volume) override;
    void Stop(const Ref<AudioSource>& source) override { Finish(IdOf(source), false); }
    void Stop(const AudioClip& clip) override;
    void Stop() override;
    bool Active(const Ref<AudioSource>& source) const override;
    bool Active(const AudioClip& clip) const override;

private:
    struct AudioInstance {
        bool IsPlaying() const;

        Ref<AudioSource> Source;
        OnComplete Completion;
    };

    void Awake() override;
    void Start() override { SetSingleListener(true); }
    void FixedUpdate() override;

    template <class Sound>
    Task<bool> PlayToEndAsync(Sound sound, float volume);
    template <class Sound>
    Task<> LoopAsync(Sound sound, float volume);
    void Finish(const std::string& id, bool completed);
    std::vector<Ref<AudioSource>> ChildSources(const std::string& namePrefix) const;
    std::vector<Ref<AudioSource>> SourcesOf(const AudioClip& clip) const;
    void RemoveOtherListeners();

    Ref<AudioListener> _defaultListener;
    OrderedMap<std::string, AudioInstance> _audioInstances;
    Subscription _listenerWatch;
};

}  // namespace Tarnis
