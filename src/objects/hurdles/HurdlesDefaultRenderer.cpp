/*
 * Takes over the hurdles that already stand in the scene, giving each a placeholder on its own
 * object and passing on its events. Initialize gathers them by id, then adopts and initializes
 * each one; a destroyed hurdle is announced first and its object removed after a delay.
 */
#include "objects/hurdles/HurdlesDefaultRenderer.h"

#include "objects/Tags.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"

namespace Borea {

void HurdlesDefaultRenderer::Initialize(WorldStore worldImpl) {
    std::map<std::string, Ref<HurdleBehaviour>> standing;
    for (const Ref<SceneObject>& object : SceneObject::FindAllWithTag(ObjectTags::Hurdle)) {
        // The scene that is being left is still loaded.
        if (object->Scene() != Owner().Scene()) continue;
        // Tagged objects without the component are passed over. If two hurdles share an id, the
        // later one found replaces the earlier, which is then neither adopted nor initialized.
        if (const auto hurdle = object->GetComponent<HurdleBehaviour>()) standing[hurdle->Id()] = hurdle;
    }
    for (const auto& [id, hurdle] : standing) {
        // Adopting comes first, so the listeners are in place for whatever the hurdle reports
        // while it initializes.
        Adopt(*hurdle);
        hurdle->Initialize(worldImpl);
    }
}

void HurdlesDefaultRenderer::Adopt(HurdleBehaviour& hurdle) {
    hurdle.EnterListener().Subscribe(this, [this](const auto& entered) { _onEnterSubject.OnNext(entered); });
    hurdle.DestroyListener().Subscribe(this, &HurdlesDefaultRenderer::OnDestroyed);

    // The placeholder sits on the hurdle's own object and is destroyed with it.
    const auto placeholder = hurdle.Owner().AddComponent<HurdlePlaceholder>();
    placeholder->Initialize(hurdle.Id(), hurdle.Type(), hurdle.BuildingId(), hurdle.Tags());
    placeholder->InitNavmeshObstacle(hurdle.NavMeshObstacle(), hurdle.TargetCollider());
    _hurdles[hurdle.Id()] = placeholder;
}

void HurdlesDefaultRenderer::OnDestroyed(const Ref<HurdleBehaviour>& hurdle) {
    _onDestroySubject.OnNext(hurdle);
    // The delay leaves the object in place for listeners, which may still read its position.
    hurdle->Owner().DestroyAfter(DestroyDelay);
}

}  // namespace Borea
