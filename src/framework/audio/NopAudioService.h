/*
 * Stands in for the audio service without touching any source or clip. No sound is ever active,
 * awaited sounds end at once, and the volume is merely remembered.
 */
#pragma once

#include "framework/audio/IAudioService.h"

namespace Tarnis {

/// Plays nothing, and keeps nobody waiting.
class NopAudioService final : public IAudioService {
public:
    float Volume() const override { return _volume; }
    // Kept only so that Volume gives back what was last set.
    void SetVolume(float volume) override { _volume = volume; }

    void Play(const Ref<AudioSource>&, float, OnComplete) override {}
    void Play(const AudioClip&, float, OnComplete) override {}
    // True means that the sound ran to its end, so the caller goes on as it would after a sound
    // that was heard.
    Task<bool> PlayAsync(const Ref<AudioSource>&, float) override { return Task<bool>::FromResult(true); }
    Task<bool> PlayAsync(const AudioClip&, float) override { return Task<bool>::FromResult(true); }
    void Loop(const Ref<AudioSource>&, float) override {}
    void Loop(const AudioClip&, float) override {}
    void Stop(const Ref<AudioSource>&) override {}
    void Stop(const AudioClip&) override {}
    void Stop() override {}
    bool Active(const Ref<AudioSource>&) const override { return false; }
    bool Active(const AudioClip&) const override { return false; }

private:
    float _volume = 0;
};

}  // namespace Tarnis
