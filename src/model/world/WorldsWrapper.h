#pragma once

#include "model/world/World.h"

namespace Borea {

/// The saved worlds. The first is the home world.
struct WorldsWrapper {
    List<World> Worlds;

    static void Fields(auto&& field) { field("worlds", &WorldsWrapper::Worlds); }
};

}  // namespace Borea
