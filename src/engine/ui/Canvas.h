#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace Engine {

/// A canvas in the `World` floats in front of the scene; one on the `Ground` is hidden by what stands on it.
BOREA_ENUM(CanvasSpace, Screen, World, Ground);

/// The top of a piece of interface; disabling it hides the piece. One on the screen takes its pose and size from the
/// screen, whatever its parent does, so that world positions below it are pixels. One in the world is as large as its
/// rectangle and its scale make it. One inside another only sets a sorting order and escapes the masks above it.
class Canvas final : public Widget {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};

    /// The pixels that screen canvases cover: all of them, or a centred column when the window is wider than 3:4.
    static Rect Column();
    /// The outermost canvas at or above the object; unset when there is none.
    static Ref<Canvas> RootOf(const SceneObject& object);

    void Describe(Fields& field) override;

    CanvasSpace Space() const { return _space; }

    /// Higher is in front. Every screen canvas is in front of every one in the world.
    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }

    /// 0 makes it as wide as the reference size, 1 as high. Until this is set it is at least as large both ways.
    void SetMatch(float match);
    /// Pixels to the canvas unit.
    float ScaleFactor() const { return _scaleFactor; }

    void Influence(WidgetContext& context) const override;

private:
    friend class CanvasSystem;

    void OnEnable() override { TakePlace(); }
    void OnDisable() override;
    void OnParentChanged() override { TakePlace(); }

    bool IsRoot() const { return RootOf(Owner()).Get() == this; }
    void TakePlace();
    void FitScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    std::optional<int> _order;
    std::optional<float> _match;
    bool _facesCamera = true;
    float _scaleFactor = 1;
};

}  // namespace Engine
