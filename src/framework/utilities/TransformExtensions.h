#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Tarnis::inline TransformExtensions {

/// The direct children; none for a missing object.
inline std::vector<Engine::Ref<Engine::SceneObject>> GetChildren(const Engine::Ref<Engine::SceneObject>& parent) {
    if (!parent) return {};
    return parent->Children();
}

/// Destroys the children, at once or at the end of the frame, and returns the parent. A missing one is fine.
inline Engine::Ref<Engine::SceneObject> Clear(const Engine::Ref<Engine::SceneObject>& parent, bool immediate = false) {
    for (const auto& child : GetChildren(parent)) {
        if (child) immediate ? child->DestroyImmediate() : child->Destroy();
    }
    return parent;
}

}  // namespace Tarnis::inline TransformExtensions
