#pragma once

#include <vector>

#include "engine/scene/templates/Template.h"

namespace Engine {

/// Reuses instances of one template. Idle ones wait, inactive, under the pool's parent and are destroyed with it.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(Template source, Ref<SceneObject> parent) : _source(std::move(source)), _parent(std::move(parent)) {}

    /// An active instance, in whatever pose it was last left.
    Ref<SceneObject> Get();

    /// Takes an instance back. A destroyed one, or one that is back already, is ignored.
    void Release(const Ref<SceneObject>& instance);

private:
    Template _source;
    Ref<SceneObject> _parent;
    std::vector<Ref<SceneObject>> _idle;
};

}  // namespace Engine
