#pragma once

#include "framework/scenes/ISceneLoader.h"
#include "framework/scenes/SceneReferences.h"

namespace Borea {
class IBufferedStorageService;
}  // namespace Borea

namespace Tarnis {

class ILaunchService;
class ILoggerService;

/// Opens the scene that start-up runs in.
class RootLoader final : public ISceneLoader {
public:
    const ISceneReference& Scene() const override { return RootSceneReference; }
};

/// Opens the short stop between two core scenes.
class TransitionLoader final : public ISceneLoader {
public:
    const ISceneReference& Scene() const override { return TransitionSceneReference; }
};

/// Opens the running game, after saving.
class CoreLoader final : public ISceneLoader {
public:
    CoreLoader(ILoggerService& logger, ILaunchService& launch, Borea::IBufferedStorageService& storage)
        : _logger(logger), _launch(launch), _storage(storage) {}

    const ISceneReference& Scene() const override { return DefaultCoreRef; }
    Task<> OnBeforeLoadAsync(ILoadingRenderer* renderer) override;

private:
    ILoggerService& _logger;
    ILaunchService& _launch;
    Borea::IBufferedStorageService& _storage;
};

}  // namespace Tarnis
