#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "world/store/IStore.h"

namespace Borea {

/// One block of a developer tab. It subscribes its controls once in `Initialize`, rebuilds its lists in `Render` and
/// reads the current world and profile when a handler runs.
class BaseDeveloperTabView : public InjectContextBehaviour {
public:
    virtual void Initialize() {}
    virtual void Render(WorldStore worldStore);
    const WorldStore& WorldStoreOf() const { return _worldStore; }

protected:
    WorldStore _worldStore;
};

}  // namespace Borea
