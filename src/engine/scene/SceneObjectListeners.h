#pragma once

#include "base/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Made only for the few objects that somebody watches.
struct SceneObject::Listeners {
    Subject<> Enabled;
    Subject<> Disabled;
    Subject<> Destroyed;
};

}  // namespace Engine
