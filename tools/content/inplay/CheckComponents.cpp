// Every component class that the game registers is placed by a template that it loads, or added by its code.
#include <typeindex>

#include "base/Sequences.h"
#include "content/inplay/InPlay.h"
#include "engine/scene/CodeNames.h"

namespace Tools {

using namespace Borea;

void CheckComponents(const InPlay& inPlay) {
    // One placed component of each class stands for all of them; a base class is met in those derived from it.
    std::map<std::type_index, const Engine::Component*> placed;
    inPlay.ForEachShipped<Engine::Component>([&](const std::string&, const Engine::Component& component) {
        placed.emplace(std::type_index(typeid(component)), &component);
    });
    for (const std::string_view name : inPlay.Registry().Names()) {
        const bool isPlaced =
            Any(placed, [&](const auto& entry) { return inPlay.Registry().IsOf(name, *entry.second); });
        const bool made = IsNamedByCode(Engine::CodeNames::Components, name);
        if (isPlaced || made) {
            inPlay.Met(name);
        } else {
            inPlay.Unmet(name, "no template that the game loads places this component and no code adds it");
        }
    }
}

}  // namespace Tools
