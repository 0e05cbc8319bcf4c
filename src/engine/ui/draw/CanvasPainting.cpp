#include "engine/ui/draw/CanvasPainting.h"

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {
namespace {

/// Pixels to the unit, between which things in the world are prepared.
constexpr float LowestDensity = 0.35f, HighestDensity = 2;
/// A widget on the screen may pop this far beyond its size without being prepared anew.
constexpr float PopAllowance = 1.3f, LargestEnlargement = 4;

/// Rounds up to half an octave, so that a changing scale asks the atlas for few sizes.
float Stepped(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * 2) / 2);
}

bool LiesOnPixels(const CanvasPlane& plane, float density) {
    constexpr float Tolerance = 1e-4f;
    return Distance(plane.Right, Vector3::Right * density) + Distance(plane.Up, Vector3::Up * density) < Tolerance;
}

Painter::Brush BrushFor(const ShownWidget& shown, const CanvasView& view) {
    const CanvasPlane plane{shown.Widget->Owner().LocalToWorld()};
    const float scale = std::max(plane.Right.Magnitude(), plane.Up.Magnitude());
    Painter::Brush brush{
        .Plane = shown.Context.Zoomed(plane), .Opacity = shown.Context.Opacity, .Grey = shown.Context.Grey};
    if (shown.Root->Space() != CanvasSpace::Screen) {
        brush.Density = Stepped(Clamp(scale * view.PixelsPerUnitAt(plane.Origin), LowestDensity, HighestDensity));
    } else {
        const float natural = shown.Root->ScaleFactor();
        const float enlargement = std::min(scale / natural, LargestEnlargement);
        brush.Density = enlargement < PopAllowance ? natural : natural * Stepped(enlargement);
        brush.Snapped = LiesOnPixels(brush.Plane, brush.Density);
    }
    return brush;
}

void ApplyMasks(Painter& painter, const WidgetContext& context) {
    for (const auto* masks = context.Masks.get(); masks; masks = masks->Outer.get()) {
        const Mask& mask = *masks->Innermost;
        painter.Use({.Plane = CanvasPlane(mask.Owner().LocalToWorld())});
        painter.CutTo(mask.Window(), mask.Softness());
    }
}

}  // namespace

void PaintCanvases(CanvasSpace space, CanvasMesh& mesh, Atlas& atlas) {
    mesh.Clear();
    Painter painter{mesh, atlas, space == CanvasSpace::Screen};
    const CanvasView view{space};
    for (const ShownWidget& shown : CanvasSystem::Current().Shown(space)) {
        const Painter::Brush brush = BrushFor(shown, view);
        if (brush.Plane.IsCollapsed()) continue;
        const Painter::CutScope scope{painter};
        ApplyMasks(painter, shown.Context);
        painter.Use(brush);
        shown.Widget->Paint(painter);
    }
    painter.Finish();
}

}  // namespace Engine
