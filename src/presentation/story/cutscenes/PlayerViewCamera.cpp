/*
 * Looks up the tagged director afresh on every call and reads the pose and field of view of its
 * camera, keeping neither.
 */
#include "presentation/story/cutscenes/PlayerViewCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Borea {

std::optional<CameraShot> PlayerViewCamera::Shot() {
    const Ref<SceneObject> director = SceneObject::FindWithTag("Director");
    const Ref<Camera> camera = director ? director->GetComponentInChildren<Camera>() : nullptr;
    // A missing director and a director without a camera both end here, as an empty shot.
    if (!camera) return {};
    return CameraShot{camera->Owner().Position(), camera->Owner().Rotation(), camera->FieldOfView()};
}

}  // namespace Borea
