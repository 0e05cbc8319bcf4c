#pragma once

#include "engine/navigation/mesh/NavMeshSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Builds the navigation mesh inside a box around its object. The mesh lasts while the surface is enabled.
class NavMeshSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    /// Builds at once from the solid colliders that are enabled now, except those under a body, agent or obstacle.
    void Build();

private:
    void OnDisable() override;

    Vector3 _center;
    Vector3 _size{100, 20, 100};
    LayerMask _ignoredLayers;
    NavMeshSettings _settings;
};

}  // namespace Engine
