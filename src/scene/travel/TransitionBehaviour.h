#pragma once

#include "framework/injection/ComponentRootBehaviour.h"
#include "framework/scenes/ISceneEntry.h"
#include "model/common/WorldContext.h"

namespace Borea {

/// The entry of the transition scene, which opens the core scene again and holds the banner back meanwhile.
class TransitionBehaviour final : public ComponentRootBehaviour, public ISceneEntry<WorldContext> {
public:
    static constexpr auto LockBannerId = "TransitionBehaviour";

    /// A failure reaches whoever opened the transition scene.
    static Task<> LoadSceneAsync(Base::Container* container, std::optional<WorldContext> args);

    void Initialize() override {}
    Task<> RenderAsync(WorldContext args) override { return LoadSceneAsync(&Container(), args); }
};

}  // namespace Borea
