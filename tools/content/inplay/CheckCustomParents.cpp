// The train, and whatever else a quest finds by an id of its own, is looked for under the world's others.
#include "content/inplay/InPlay.h"
#include "scene/core/WorldBehaviour.h"

namespace Tools {

using namespace Borea;

void CheckCustomParents(const InPlay& inPlay) {
    inPlay.ForEachShipped<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
        if (!world.OthersParent)
            inPlay.Check().Add(file, world.Owner().Path(), "has no othersParent, so nothing custom is found");
    });
}

}  // namespace Tools
