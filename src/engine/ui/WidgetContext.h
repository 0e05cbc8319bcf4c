#pragma once

#include <memory>

#include "engine/ui/CanvasPlane.h"

namespace Engine {

class Mask;

/// What a widget inherits from the objects above it.
struct WidgetContext {
    struct MaskChain {
        const Mask* Innermost;
        std::shared_ptr<const MaskChain> Outer;
    };

    float Opacity = 1;
    bool Interactable = true;
    bool CatchesPointer = true;
    bool Grey = false;
    int SortingOrder = 0;
    std::shared_ptr<const MaskChain> Masks;

    /// A scaling of the picture alone, which leaves the objects' poses to tweens and animators.
    float Zoom = 1;
    Vector3 ZoomOffset;

    void ZoomAbout(Vector3 center, float factor) {
        ZoomOffset += center * ((1 - factor) * Zoom);
        Zoom *= factor;
    }

    CanvasPlane Zoomed(CanvasPlane plane) const {
        plane.Origin = plane.Origin * Zoom + ZoomOffset;
        plane.Right *= Zoom;
        plane.Up *= Zoom;
        return plane;
    }
};

}  // namespace Engine
