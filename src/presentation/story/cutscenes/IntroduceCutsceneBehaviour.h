#pragma once

#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Engine {
class VirtualCamera;
}

namespace Borea {

/// Shows off a new building, wherever it stands.
class IntroduceCutsceneBehaviour final : public CutsceneBehaviour {
public:
    void Describe(Fields& field) override;

    using CutsceneBehaviour::RenderAsync;
    /// Lasts for the timeline's length in real time, even if that stops earlier.
    Task<> RenderAsync(Ref<SceneObject> target) override;

private:
    Ref<VirtualCamera> _virtualCamera;
    /// Effects that are moved to the building.
    Ref<SceneObject> _effects;
};

}  // namespace Borea
