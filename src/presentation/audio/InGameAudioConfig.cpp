/*
 * Reads the three sound configs under the keys building, world and collectables.
 */
#include "presentation/audio/InGameAudioConfig.h"

#include "engine/scene/Fields.h"

namespace Borea {

void InGameAudioConfig::Describe(Engine::Fields& field) {
    field("building", _building);
    field("world", _world);
    field("collectables", _collectables);
}

}  // namespace Borea
