#pragma once

#include <vector>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"

namespace Engine {

class PointerTarget;

struct Hit {
    /// Unset when the pointer is over no interface.
    Ref<SceneObject> Object;
    /// No group above it has been made non-interactable.
    bool Interactable = false;
    /// The backdrop that let the pointer through to it.
    Ref<SceneObject> Backdrop;

    /// The targets that a press would reach: none when it would go unanswered.
    std::vector<Ref<PointerTarget>> PressTargets() const;
    std::vector<Ref<PointerTarget>> DragTargets(Vector2 movement) const;
};

/// The interface as a pointer finds it now. Good until the hierarchy changes.
class HitTest {
public:
    Hit At(Vector2 pixel) const;

    /// A pixel at which a press, or with `movement` a drag, would reach the object: its middle if possible.
    std::optional<Vector2> FindReachablePoint(const RectTransform& rectangle,
                                              std::optional<Vector2> movement = {}) const;

    /// Whether some of the object's rectangle is on the screen and inside its masks, on a canvas that is not faded out.
    bool IsShown(const Widget& widget) const;

private:
    struct Layer {
        explicit Layer(CanvasSpace space) : View(space), Widgets(CanvasSystem::Current().Shown(space)) {}

        CanvasView View;
        std::vector<ShownWidget> Widgets;
    };

    /// Front to back.
    std::array<Layer, 3> _layers{Layer(CanvasSpace::Screen), Layer(CanvasSpace::World), Layer(CanvasSpace::Ground)};
};

}  // namespace Engine
