#pragma once

#include "engine/scene/Component.h"
#include "framework/scenes/ISceneEntry.h"
#include "model/common/WorldContext.h"

namespace Borea {

// TODO(scene): replace this entry with CoreBehaviour, here and in Scenes/Core.json.
/// An entry of the core scene that builds nothing.
class EmptyCoreBehaviour final : public Component, public ISceneEntry<WorldContext> {
public:
    Task<> RenderAsync(WorldContext) override { return {}; }
};

}  // namespace Borea
