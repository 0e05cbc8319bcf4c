/*
 * Reads one settler's record by id and changes it by editing a builder made from it, then
 * dispatching the result.
 */
#include "settlers/NpcStoreBehaviour.h"

#include "model/actions/SettlerActions.h"
#include "model/world/World.h"

namespace Borea {

Shared<Npc> NpcStoreBehaviour::Record() const {
    // Until the component is initialized this gives null, which turns ChangeRecord into a no-op.
    return Initialized() ? State()->FindNpc(_id) : nullptr;
}

void NpcStoreBehaviour::ChangeRecord(const std::function<void(Npc&)>& change) {
    const Shared<Npc> record = Record();
    if (!record) return;
    Npc::Builder next{*record};
    change(next);
    Dispatch(NpcUpdated{next.Build()});
}

// The rotation stored is the local one, so it depends on the object's parent.
void NpcStoreBehaviour::StorePose(Npc& record) const {
    record.Position = AsPoint3(Owner().Position());
    record.Rotation = AsQuat(Owner().LocalRotation());
}

}  // namespace Borea
