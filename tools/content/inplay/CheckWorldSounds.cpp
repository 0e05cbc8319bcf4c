// Every happening that the audio table gives sounds is played by code or named by a loaded template.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/inplay/InPlay.h"
#include "presentation/audio/MultiChannelAudioService.h"

namespace Tools {

using namespace Borea;

void CheckWorldSounds(const InPlay& inPlay) {
    const InGameAudioConfig* config = inPlay.AudioConfig();
    if (!config) return;
    // What the templates that the game loads give as the value of a field, at any depth.
    std::vector<std::string> given;
    for (const Templates::Instance* instance : inPlay.Shipped())
        CollectStrings(inPlay.Check().Project().ReadJson(instance->File), given);
    for (const InGameAudioType type : EnumValues<InGameAudioType>()) {
        if (config->World().GetRandomTrack(type) == AudioTrackType::None) continue;
        const std::string name = NameOf(type);
        const bool byCode = IsNamedByCode(PlayedSounds, name);
        const bool byTemplate = std::ranges::find(given, name) != given.end();
        if (byCode || byTemplate) {
            inPlay.Met(name);
        } else {
            inPlay.Unmet(name, "the audio table gives it sounds, but no code and no template plays it");
        }
    }
}

}  // namespace Tools
