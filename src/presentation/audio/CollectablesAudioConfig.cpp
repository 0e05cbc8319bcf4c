/*
 * Looks up the fly track of a collectable, and treats a kind listed with None like one that is not
 * listed: both give nullopt.
 */
#include "presentation/audio/CollectablesAudioConfig.h"

#include "engine/scene/Fields.h"

namespace Borea {

void CollectablesAudioConfig::Describe(Engine::Fields& field) {
    field("fly", _data);
}

std::optional<AudioTrackType> CollectablesAudioConfig::TryGetFlyTrackType(CollectableType type) const {
    const auto row = _data.find(type);
    if (row == _data.end() || row->second == AudioTrackType::None) return std::nullopt;
    return row->second;
}

}  // namespace Borea
