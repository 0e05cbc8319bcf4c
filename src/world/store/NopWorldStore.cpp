/*
 * Gives unbound components a world to read that is never null.
 */
#include "world/store/NopWorldStore.h"

#include "model/world/World.h"

namespace Borea {

Shared<World> NopWorldStore::State() const {
    World::Builder world;
    world.Id = "__nop_world";
    return world.Build();
}

}  // namespace Borea
