/*
 * Makes every piece of a frame model able to drop in on the first request, and hands out the same
 * list afterwards.
 */
#include "buildings/effects/BuildingFrameBehaviour.h"

#include "buildings/effects/BuildingFrameAppearBehaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/effects/Pieces.h"

namespace Borea {

void BuildingFrameBehaviour::Describe(Fields& field) {
    field("renderer", _renderer);
    field("dust", _dustVfx);
}

const std::vector<Ref<BuildingFrameAppearBehaviour>>& BuildingFrameBehaviour::FrameBehaviours() {
    // An empty list means not yet made, so a model without pieces is searched again on each call.
    if (_frameBehaviours.empty()) {
        for (const Ref<SceneObject>& piece : PiecesOf(_renderer->Owner())) {
            _frameBehaviours.push_back(piece->AddComponent<BuildingFrameAppearBehaviour>());
            _frameBehaviours.back()->Initialize(_renderer, _dustVfx);
        }
    }
    return _frameBehaviours;
}

}  // namespace Borea
