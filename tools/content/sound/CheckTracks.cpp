#include "content/check/Rule.h"
#include "content/templates/Templates.h"
#include "engine/audio/AudioClip.h"
#include "presentation/audio/AudioTrackProperties.h"

namespace Tools {
namespace {

// In the game a missing clip is only silence, which nobody would report.
void CheckTracks(Check& check) {
    // Starts the application whose assets are asked.
    check.Load<Templates>();
    for (const auto track : Base::EnumValues<Borea::AudioTrackType>()) {
        const std::string name = Base::NameOf(track);
        if (Borea::TrackProperties(track) && !Engine::AudioClip::Exists(name)) {
            check.Add("content/sounds", name, "the track has no recipe");
        }
    }
}

const Registered<Rule> rule{{.Name = "tracks", .Run = CheckTracks}};

}  // namespace
}  // namespace Tools
