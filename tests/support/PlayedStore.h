#pragma once

#include "engine/scene/Scene.h"
#include "scene/core/CoreBehaviour.h"

namespace Borea {

/// The store of the world that the core scene plays, which its screens are opened with.
inline WorldStore PlayedStore() {
    return Engine::Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
}

}  // namespace Borea
