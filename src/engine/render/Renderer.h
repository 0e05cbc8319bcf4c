#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
struct RenderCell;

/// A component that shows something. It is asked to only while it, or its shadow, may be in sight.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these.
class Renderer : public Component {
public:
    /// The box in the world around what it shows.
    virtual Bounds WorldBounds() const = 0;

    /// Adds what it shows to the picture. It must not change the scene.
    virtual void Submit(DrawList& list) const = 0;

protected:
    /// Call when `WorldBounds` has changed for another reason than the object's pose. It costs next to nothing.
    void InvalidateBounds();

    /// The box by which it is culled, when that has to be larger than its bounds.
    virtual Bounds CullingBounds() const { return WorldBounds(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    void OnPoseChanged() final { InvalidateBounds(); }

    /// Its cell, or the world's list of those waiting to be filed, and its place in there.
    RenderCell* _cell = nullptr;
    size_t _slot = 0;
    bool _isFiled = false;
};

}  // namespace Engine
