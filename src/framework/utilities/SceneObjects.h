#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Trees of objects as lists. An object handed in is never part of its own result.
namespace Tarnis::SceneObjects {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

/// The direct children, then what lies under each of them.
Objects Flatten(const Engine::Ref<Engine::SceneObject>& object);
Objects Flatten(const Objects& objects);
/// What lies under the roots of the active scene.
Objects Flatten();

}  // namespace Tarnis::SceneObjects
