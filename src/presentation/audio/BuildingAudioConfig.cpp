/*
 * Answers what a building sounds like from one table of rows by building type. Each query takes
 * its row through RowOf, which gives an empty row for a type that is not listed, and UnlessNone
 * turns None into nullopt. So an unlisted type and a single track left at None look alike to
 * callers.
 */
#include "presentation/audio/BuildingAudioConfig.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"

namespace Borea {
namespace {

std::optional<AudioTrackType> UnlessNone(AudioTrackType track) {
    return track == AudioTrackType::None ? std::nullopt : std::optional(track);
}

}  // namespace

void BuildingAudioConfig::BuildingData::Describe(Engine::Fields& field) {
    field("build", BuildSound);
    field("upgrade", UpgradeSound);
    field("working", WorkingSounds);
    field("workOnce", WorkOnceSounds);
    field("distance", MaxAudioSourceDistance);
    field("idle", IdleAudioSound);
}

void BuildingAudioConfig::Describe(Engine::Fields& field) {
    field("sounds", _buildingData);
}

std::optional<AudioTrackType> BuildingAudioConfig::TryGetBuildSoundType(BuildingType type) const {
    return UnlessNone(RowOf(type).BuildSound);
}

std::optional<AudioTrackType> BuildingAudioConfig::TryGetWorkingSoundType(BuildingType type) const {
    return UnlessNone(PickRandom(RowOf(type).WorkingSounds));
}

std::vector<AudioTrackType> BuildingAudioConfig::GetAllWorkingSoundTypes(BuildingType type) const {
    return RowOf(type).WorkingSounds;
}

std::optional<AudioTrackType> BuildingAudioConfig::TryGetWorkOnceSoundType(BuildingType type) const {
    return UnlessNone(PickRandom(RowOf(type).WorkOnceSounds));
}

std::optional<float> BuildingAudioConfig::TryGetMaxAudioSourceDistance(BuildingType type) const {
    // Asked first, since RowOf would give 0 for a type that is not listed, the same as a listed
    // building with distance 0.
    if (!_buildingData.contains(type)) return std::nullopt;
    return RowOf(type).MaxAudioSourceDistance;
}

std::optional<AudioTrackType> BuildingAudioConfig::TryGetIdleAudio(BuildingType type) const {
    return UnlessNone(RowOf(type).IdleAudioSound);
}

// Returned by value: the empty row is made here, so a reference to it would dangle.
BuildingAudioConfig::BuildingData BuildingAudioConfig::RowOf(BuildingType type) const {
    const auto row = _buildingData.find(type);
    return row == _buildingData.end() ? BuildingData{} : row->second;
}

}  // namespace Borea
