#pragma once

#include "base/Container.h"
#include "framework/scenes/ISceneLoader.h"
#include "framework/scenes/IScenesService.h"

namespace Tarnis {

/// Loads the next scene beside the active one, makes it active, unloads the previous one and starts its entry.
class AsyncScenesService final : public IScenesService {
public:
    /// Without a renderer it takes the one on an object named "LoadingRenderer" below the active scene's roots.
    AsyncScenesService(ServiceCollection<ISceneLoader> loaders, ILoadingRenderer* renderer);

    bool IsLocked() const override { return _isLocked; }
    Task<> RecoverAsync(std::exception_ptr failure) override;

private:
    Task<> OpenWithAsync(const std::type_info* loaderClass, EntryCall entry) override;
    ISceneLoader& FindLoader(const std::type_info& loaderClass) const;
    Task<> SwitchSceneAsync(ISceneLoader* loader);
    static Task<> RenderEntry(const Scene& scene, const EntryCall& entry);

    ServiceCollection<ISceneLoader> _loaders;
    ILoadingRenderer* _renderer;
    /// Set only during an opening, and after one that failed.
    Ref<Scene> _current;
    Ref<Scene> _previous;
    bool _isLocked = false;
};

}  // namespace Tarnis
