/*
 * Flattens object trees through two overloads that call each other until no children are left.
 */
#include "framework/utilities/SceneObjects.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Tarnis::SceneObjects {

Objects Flatten(const Engine::Ref<Engine::SceneObject>& object) {
    Objects flat = object->Children();
    // If A holds B and C, B holds D, D holds F and C holds E, the result is B, C, D, F, E.
    std::ranges::copy(Flatten(flat), std::back_inserter(flat));
    return flat;
}

Objects Flatten(const Objects& objects) {
    Objects flat;
    for (const auto& object : objects) std::ranges::copy(Flatten(object), std::back_inserter(flat));
    return flat;
}

Objects Flatten() {
    return Flatten(Engine::Scenes::Active()->Roots());
}

}  // namespace Tarnis::SceneObjects
