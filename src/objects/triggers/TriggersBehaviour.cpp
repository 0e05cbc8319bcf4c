/*
 * Looks triggers up by id in a list gathered once; several may share an id, all are returned, and
 * no match gives nullopt, never an empty list.
 */
#include "objects/triggers/TriggersBehaviour.h"

#include "engine/scene/Scene.h"
#include "objects/triggers/TriggerBehaviour.h"

namespace Borea {

std::optional<RenderObjects> TriggersBehaviour::TryFind(const std::string& id) {
    RenderObjects found;
    for (const auto& trigger : _triggers) {
        if (trigger && trigger->Id() == id) found.emplace_back(trigger);
    }
    return found.empty() ? std::nullopt : std::optional(found);
}

void TriggersBehaviour::OnInjectComplete() {
    _triggers = Engine::Scenes::FindComponents<TriggerBehaviour>(Inactive::Include);
}

}  // namespace Borea
