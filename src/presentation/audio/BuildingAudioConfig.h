#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/audio/AudioTrackType.h"
#include "model/buildings/BuildingType.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// The sounds of each kind of building. A track that is found is never None.
class BuildingAudioConfig {
public:
    void Describe(Engine::Fields& field);

    std::optional<AudioTrackType> TryGetBuildSoundType(BuildingType type) const;
    /// An upgrade sounds like the building of it.
    std::optional<AudioTrackType> TryGetUpgradeSoundType(BuildingType type) const { return TryGetBuildSoundType(type); }
    /// A random one of the loops that play while it works.
    std::optional<AudioTrackType> TryGetWorkingSoundType(BuildingType type) const;
    std::vector<AudioTrackType> GetAllWorkingSoundTypes(BuildingType type) const;
    /// A random one of the sounds of a single stroke of work.
    std::optional<AudioTrackType> TryGetWorkOnceSoundType(BuildingType type) const;
    /// How far its work is heard. Found for every listed building, even when it is 0.
    std::optional<float> TryGetMaxAudioSourceDistance(BuildingType type) const;
    /// The loop that plays for as long as it stands.
    std::optional<AudioTrackType> TryGetIdleAudio(BuildingType type) const;

private:
    struct BuildingData {
        AudioTrackType BuildSound{};
        AudioTrackType UpgradeSound{};
        std::vector<AudioTrackType> WorkingSounds;
        std::vector<AudioTrackType> WorkOnceSounds;
        float MaxAudioSourceDistance = 0;
        AudioTrackType IdleAudioSound{};

        void Describe(Engine::Fields& field);
    };

    /// A silent row for a building that is not listed.
    BuildingData RowOf(BuildingType type) const;

    std::map<BuildingType, BuildingData> _buildingData;
};

}  // namespace Borea
