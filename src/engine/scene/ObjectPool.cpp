/*
 * Hands out the most recently released instance first and instantiates one only when none is idle.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

namespace Engine {

Ref<SceneObject> ObjectPool::Get() {
    while (!_idle.empty() && !_idle.back()) _idle.pop_back();
    if (_idle.empty()) _idle.push_back(_source.InstantiateInactive(_parent));
    const Ref<SceneObject> instance = _idle.back();
    _idle.pop_back();
    instance->SetActive(true);
    return instance;
}

void ObjectPool::Release(const Ref<SceneObject>& instance) {
    if (!instance || std::ranges::count(_idle, instance) > 0) return;
    // Listed before it is switched off, so a callback that releases it again meets the duplicate
    // test and returns.
    _idle.push_back(instance);
    instance->SetActive(false);
    if (instance && _parent) instance->SetParent(_parent, Keep::LocalPose);
}

}  // namespace Engine
