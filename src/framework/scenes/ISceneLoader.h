#pragma once

#include "engine/scene/Scene.h"
#include "framework/scenes/ILoadingRenderer.h"

namespace Tarnis {

/// Names a scene, and adds work before and after it is loaded. The renderer may be null.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual const ISceneReference& Scene() const = 0;
    virtual Task<> OnBeforeLoadAsync(ILoadingRenderer* /*renderer*/) { return {}; }
    virtual Task<> OnAfterLoadAsync(Ref<Engine::Scene> /*loadedScene*/, ILoadingRenderer* /*renderer*/) { return {}; }
};

}  // namespace Tarnis
