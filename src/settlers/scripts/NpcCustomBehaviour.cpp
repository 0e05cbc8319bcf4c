/*
 * Binds a script to its settler and to that settler's store.
 */
#include "settlers/scripts/NpcCustomBehaviour.h"

#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "settlers/NpcBehaviour.h"

namespace Borea {

void NpcCustomBehaviour::Initialize(Borea::NpcBehaviour& npcBehaviour) {
    _npcBehaviour = npcBehaviour;
    // The settler is set first, so handlers that run on binding can already reach it.
    StoreBehaviour::Initialize(npcBehaviour.AsStore());
}

Observable<std::string> NpcCustomBehaviour::ObserveActiveQuest() const {
    return Observe([](const World& world) { return OrBlank(world.Journal).ActiveQuestId; });
}

}  // namespace Borea
