/*
 * Finds cameras by object name below the director and blends to them through its animator.
 */
#include "presentation/render/DirectorRig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/cameras/StateDrivenCamera.h"
#include "engine/scene/Waits.h"

namespace Borea::DirectorRig {

Ref<VirtualCamera> FindCamera(std::string_view key) {
    const Ref<SceneObject> director = SceneObject::FindWithTag("Director");
    const Ref<SceneObject> child = director ? director->Find(key) : nullptr;
    return child ? child->GetComponent<VirtualCamera>() : nullptr;
}

// The camera must be set and sit directly below the director. Its object's name is both the
// animator state and the key of the blend time.
Task<> AnimateAsync(Ref<VirtualCamera> camera, CancellationToken token) {
    const std::string& key = camera->Owner().Name();
    const SceneObject& director = *camera->Owner().Parent();
    director.GetComponent<Animator>()->Play(key);
    co_await Delay(director.GetComponent<StateDrivenCamera>()->BlendTimeTo(key), token);
}

}  // namespace Borea::DirectorRig
