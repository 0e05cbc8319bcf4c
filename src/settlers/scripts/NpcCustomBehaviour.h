#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

class NpcBehaviour;

/// The base of a settler's scripts, which read and change the world through their settler.
class NpcCustomBehaviour : public StoreBehaviour {
public:
    void Initialize(Borea::NpcBehaviour& npcBehaviour);

protected:
    /// Unset for a script that was bound straight to a store.
    const Ref<Borea::NpcBehaviour>& NpcBehaviour() const { return _npcBehaviour; }
    /// The active quest's id, at once and then on each change; empty once the quest line is finished.
    Observable<std::string> ObserveActiveQuest() const;

private:
    Ref<Borea::NpcBehaviour> _npcBehaviour;
};

}  // namespace Borea
