#pragma once

#include <optional>

#include "engine/render/Viewpoint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPlane.h"

namespace Engine {

/// How the canvases of one space map to the screen at this moment.
class CanvasView {
public:
    explicit CanvasView(CanvasSpace space);
    /// The view of the canvas that the object is on.
    static CanvasView Of(const SceneObject& object);

    /// The main camera's; none without one.
    static std::optional<Viewpoint> WorldViewpoint();

    /// Pixels, and the depth in metres for a canvas in the world.
    Vector3 Project(Vector3 world) const;
    PointerRay RayThrough(Vector2 pixel) const;
    /// Where the pixel lies in the object's own space.
    std::optional<Vector2> ToLocal(const SceneObject& object, Vector2 pixel) const;

    /// How many pixels one unit of the world covers there.
    float PixelsPerUnitAt(Vector3 world) const;
    /// False only when the rectangle is well out of sight, as its children may reach beyond it.
    bool MaySee(const RectTransform& rectangle) const;

private:
    Vector2 _screen;
    bool _inWorld;
    std::optional<Viewpoint> _camera;
};

}  // namespace Engine
