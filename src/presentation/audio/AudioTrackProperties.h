#pragma once

#include <optional>
#include <string_view>

#include "base/TimeSpan.h"
#include "framework/audio/AudioTrackType.h"

namespace Borea {

/// How a track sounds. Volumes are linear, from 0 to 1.
struct AudioTrackProperties {
    Tarnis::AudioTrackType AudioTrackType{};
    /// From 0, the same everywhere, to 1, wholly by distance.
    float SpatialBlend = 0;
    std::string_view MixerGroup;
    /// Where fades begin and end.
    float MinVolume = 0;
    float MaxVolume = 1;
    float Pitch = 1;
    Base::TimeSpan FadeInTime;
    Base::TimeSpan FadeOutTime;
    /// Metres at which the positional share has died away.
    float Distance = 1;
    /// Degrees.
    float Spread = 180;

    bool FadePossible() const { return FadeInTime.TotalSeconds() > 0 || FadeOutTime.TotalSeconds() > 0; }
};

inline namespace AudioPropertiesExtensions {

inline constexpr char SoundsMG[] = "Sounds";
inline constexpr char AmbientMG[] = "Ambient";
inline constexpr char MusicMG[] = "Music";
inline constexpr char UiMG[] = "UI";

/// None for a track that never plays.
std::optional<AudioTrackProperties> TrackProperties(Tarnis::AudioTrackType trackType);

}  // namespace AudioPropertiesExtensions
}  // namespace Borea
