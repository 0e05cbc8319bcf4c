#pragma once

#include <optional>

#include "app/RootServices.h"
#include "framework/injection/ComponentRootBehaviour.h"
#include "framework/scenes/ISceneEntry.h"
#include "model/common/WorldContext.h"

namespace Borea {

/// The first code that runs: it fills the container, runs the bootstrap and opens the core scene, once in a run.
class RootBehaviour final : public ComponentRootBehaviour, public ISceneEntry<WorldContext> {
public:
    /// Opens the core scene; without arguments, where the player last was.
    static Task<> LoadSceneAsync(Base::Container* container, std::optional<WorldContext> args);

    void Describe(Fields& field) override { _services.Describe(field); }
    void Initialize() override;
    Task<> RenderAsync(WorldContext args) override { return LoadSceneAsync(&Container(), args); }

private:
    void Start() override { StartAsync().Forget(); }
    Task<> StartAsync();
    Task<> RunBootstrapAsync();
    void KeepRootScene();

    RootServices _services;
};

}  // namespace Borea
