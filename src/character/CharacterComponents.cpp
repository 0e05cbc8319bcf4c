#include "character/CharacterComponents.h"

namespace Borea {

void RegisterCharacterComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(character): the folder's components.
}

}  // namespace Borea
