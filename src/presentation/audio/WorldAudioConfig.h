#pragma once

#include <map>
#include <vector>

#include "framework/audio/AudioTrackType.h"
#include "model/common/Kinds.h"
#include "presentation/audio/InGameAudioType.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// The variants of each happening and the sound of each locality. What is not listed is None.
class WorldAudioConfig {
public:
    void Describe(Engine::Fields& field);

    AudioTrackType GetRandomTrack(InGameAudioType audioType) const;
    AudioTrackType GetAmbientTrack(LocalityType localityType) const;
    AudioTrackType GetMusicTrack(LocalityType localityType) const;

    /// One for each locality, so a track may come several times.
    std::vector<AudioTrackType> GetAllAmbientTracks() const;
    std::vector<AudioTrackType> GetAllMusicTracks() const;

    /// What the groups are lowered to during a cutscene, from 0 to 1.
    float CutscenesMusicVolume() const { return _cutscenesMusicVolume; }
    float CutscenesSoundsVolume() const { return _cutscenesSoundsVolume; }

private:
    struct MusicAudioData {
        Borea::LocalityType LocalityType{};
        AudioTrackType AmbientTrackType{};
        AudioTrackType MusicTrackType{};

        void Describe(Engine::Fields& field);
    };

    MusicAudioData RowOf(LocalityType localityType) const;

    std::map<InGameAudioType, std::vector<AudioTrackType>> _audioData;
    std::vector<MusicAudioData> _musicAudioData;
    float _cutscenesMusicVolume = 1;
    float _cutscenesSoundsVolume = 1;
};

}  // namespace Borea
