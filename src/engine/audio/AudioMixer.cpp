/*
 * Multiplies the clamped master volume by the group's decibels as a factor: -20 gives 0.1.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Math.h"

namespace Engine {

float AudioMixer::GainOf(std::optional<MixerGroup> group) const {
    return Base::Clamp01(_masterVolume) * (group ? std::pow(10.f, Decibels(*group) / 20) : 1);
}

}  // namespace Engine
