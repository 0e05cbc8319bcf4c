#pragma once

#include <array>
#include <optional>

#include "base/Enum.h"

namespace Engine {

BOREA_ENUM(MixerGroup, Music, Ambient, Sounds, UI);

/// The volume of each group and of everything: `Instance<AudioMixer>()`.
class AudioMixer {
public:
    float Decibels(MixerGroup group) const { return _decibels.at(static_cast<size_t>(group)); }
    void SetDecibels(MixerGroup group, float decibels) { _decibels.at(static_cast<size_t>(group)) = decibels; }

    /// From 0 to 1. It also applies to sources outside any group.
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume) { _masterVolume = volume; }

    /// Paused sources keep their place and still count as playing.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    /// What the mixer multiplies a source by.
    float GainOf(std::optional<MixerGroup> group) const;

private:
    std::array<float, 4> _decibels{};
    float _masterVolume = 1;
    bool _paused = false;
};

}  // namespace Engine
