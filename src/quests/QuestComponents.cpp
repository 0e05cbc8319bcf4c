#include "quests/QuestComponents.h"

namespace Borea {

void RegisterQuestComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(quests): the folder's components.
}

}  // namespace Borea
