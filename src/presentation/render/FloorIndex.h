#pragma once

#include "engine/scene/SceneObject.h"

namespace Borea {

/// A passage from one floor of a building to another.
struct FloorIndex {
    int From = 0;
    int To = 0;
    /// The object of the floor trigger.
    Engine::Ref<Engine::SceneObject> Point;
};

}  // namespace Borea
