#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Shows a terrain recipe. When it wakes it sets the scenery below it down on the ground.
class Terrain : public MeshRenderer {
public:
    /// The height in the world of the ground under, or over, a point.
    float HeightAt(Vector3 point) const;

protected:
    void Awake() override;

private:
    /// An object without components only groups others, which are set down one by one.
    void SetDownChildren(const SceneObject& parent);
};

}  // namespace Engine
