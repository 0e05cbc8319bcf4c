#pragma once

#include <functional>

#include "framework/Framework.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Tarnis {

/// Plays a source of the scene, or a bare clip. The game's own sounds go through `IMultiChannelAudioService` instead.
class IAudioService {
public:
    /// Gets true when the sound ran to its end and false when it was stopped.
    using OnComplete = std::function<void(bool completed)>;

    virtual ~IAudioService() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    virtual void Play(const Ref<AudioSource>& source, float volume, OnComplete onComplete) = 0;
    virtual void Play(const AudioClip& clip, float volume, OnComplete onComplete) = 0;
    virtual Task<bool> PlayAsync(const Ref<AudioSource>& source, float volume) = 0;
    virtual Task<bool> PlayAsync(const AudioClip& clip, float volume) = 0;
    virtual void Loop(const Ref<AudioSource>& source, float volume) = 0;
    virtual void Loop(const AudioClip& clip, float volume) = 0;
    virtual void Stop(const Ref<AudioSource>& source) = 0;
    virtual void Stop(const AudioClip& clip) = 0;
    /// Stops every bare clip.
    virtual void Stop() = 0;
    virtual bool Active(const Ref<AudioSource>& source) const = 0;
    virtual bool Active(const AudioClip& clip) const = 0;
};

}  // namespace Tarnis
