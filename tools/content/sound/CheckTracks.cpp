#include "content/check/Rule.h"
#include "content/templates/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/audio/AudioTrackProperties.h"

namespace Tools {
namespace {

// In the game a missing clip is only silence, which nobody would report.
void CheckTracks(Check& check) {
    // Starts the application whose assets are asked.
    check.Load<Templates>();
    for (const auto track : Base::EnumValues<Tarnis::AudioTrackType>()) {
        const std::string name = Base::NameOf(track);
        if (Borea::TrackProperties(track) && !Engine::AudioClip::Exists(name)) {
            check.Add("content/sounds", name, "the track has no recipe");
        }
    }
}

// A stereo clip is heard from everywhere at once, so a sound with a place in the world is mono, which also halves it.
void CheckPlacedSounds(Check& check) {
    constexpr std::string_view Problem = "is placed in the world, so its recipe should not be stereo";
    for (const auto track : Base::EnumValues<Tarnis::AudioTrackType>()) {
        const std::string name = Base::NameOf(track);
        const auto properties = Borea::TrackProperties(track);
        if (properties && properties->SpatialBlend > 0 && Engine::AudioClip::Exists(name) &&
            Engine::AudioClip::Load(name).Channels() != 1) {
            check.Add("content/sounds", name, fmt::format("the track {}", Problem));
        }
    }
    check.Load<Templates>().ForEach<Engine::AudioSource>(
        [&](const std::string& file, const Engine::AudioSource& source) {
            if (source.SpatialBlend() > 0 && source.Clip() && source.Clip().Channels() != 1) {
                check.Add(file, source.Clip().Name(), fmt::format("the sound {}", Problem));
            }
        });
}

const Registered<Rule> rule{{.Name = "tracks", .Run = CheckTracks}};
const Registered<Rule> placed{{.Name = "placed sounds", .Run = CheckPlacedSounds}};

}  // namespace
}  // namespace Tools
