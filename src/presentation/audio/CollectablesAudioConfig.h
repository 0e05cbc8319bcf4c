#pragma once

#include <map>
#include <optional>

#include "framework/audio/AudioTrackType.h"
#include "model/collectables/CollectableType.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// The sound of each kind of collectable as it flies to the character.
class CollectablesAudioConfig {
public:
    void Describe(Engine::Fields& field);

    /// A track that is found is never None.
    std::optional<AudioTrackType> TryGetFlyTrackType(CollectableType type) const;

private:
    std::map<CollectableType, AudioTrackType> _data;
};

}  // namespace Borea
