#pragma once

#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Borea {

class IWorldService;

/// The rescue of the horses, which leaves the character where it ends, in the scene and in the save.
class HorsesResqueCutsceneBehaviour final : public CutsceneBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    using CutsceneBehaviour::RenderAsync;
    Task<> RenderAsync() override;

private:
    Service<IWorldService> _worldService;
    Ref<SceneObject> _targetPoint;
    Ref<SceneObject> _character;
};

}  // namespace Borea
