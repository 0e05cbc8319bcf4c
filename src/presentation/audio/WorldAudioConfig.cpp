/*
 * Answers which track to play from two tables that Describe fills: variants by happening, and one
 * row of ambient and music by locality. The single lookups treat an absent entry as an ordinary
 * answer and not as an error.
 */
#include "presentation/audio/WorldAudioConfig.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"

namespace Borea {

void WorldAudioConfig::MusicAudioData::Describe(Engine::Fields& field) {
    // Required, unlike the two tracks, because RowOf finds the row by it.
    field.Required("locality", LocalityType);
    field("ambient", AmbientTrackType);
    field("music", MusicTrackType);
}

void WorldAudioConfig::Describe(Engine::Fields& field) {
    field("variants", _audioData);
    field("localities", _musicAudioData);
    field("cutscenesMusicVolume", _cutscenesMusicVolume);
    field("cutscenesSoundsVolume", _cutscenesSoundsVolume);
}

AudioTrackType WorldAudioConfig::GetRandomTrack(InGameAudioType audioType) const {
    const auto row = _audioData.find(audioType);
    return row == _audioData.end() ? AudioTrackType::None : PickRandom(row->second);
}

AudioTrackType WorldAudioConfig::GetAmbientTrack(LocalityType localityType) const {
    return RowOf(localityType).AmbientTrackType;
}

AudioTrackType WorldAudioConfig::GetMusicTrack(LocalityType localityType) const {
    return RowOf(localityType).MusicTrackType;
}

std::vector<AudioTrackType> WorldAudioConfig::GetAllAmbientTracks() const {
    return Map(_musicAudioData, &MusicAudioData::AmbientTrackType);
}

std::vector<AudioTrackType> WorldAudioConfig::GetAllMusicTracks() const {
    return Map(_musicAudioData, &MusicAudioData::MusicTrackType);
}

// The first matching row wins. A second row for the same locality is ignored here, yet its tracks
// still appear in the GetAll lists.
WorldAudioConfig::MusicAudioData WorldAudioConfig::RowOf(LocalityType localityType) const {
    return FirstOrDefault(_musicAudioData, Where(&MusicAudioData::LocalityType, localityType));
}

}  // namespace Borea
