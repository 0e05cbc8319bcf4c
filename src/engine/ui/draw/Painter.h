#pragma once

#include <vector>

#include "engine/ui/CanvasPlane.h"
#include "engine/ui/draw/CanvasMesh.h"
#include "engine/ui/draw/Patch.h"

namespace Engine {

enum class Blend { Over, Add };

/// Turns patches into triangles. Masks, fills and shines are cut out of the geometry here, so they cost no pixels,
/// no shader work and no extra draws.
class Painter {
public:
    /// How the next patches are placed and tinted.
    struct Brush {
        CanvasPlane Plane;
        /// Pixels to the unit that pictures and glyphs should be prepared for.
        float Density = 1;
        float Opacity = 1;
        /// Shows pictures without their colours, as on a button that cannot be used.
        bool Grey = false;
        /// The plane lies on the screen at exactly `Density`, so corners can be put on whole pixels.
        bool Snapped = false;
    };

    /// Takes back the cuts that were made while it lived.
    class [[nodiscard]] CutScope {
    public:
        explicit CutScope(Painter& painter) : _painter(painter), _count(painter._cuts.size()) {}
        CutScope(const CutScope&) = delete;
        ~CutScope() { _painter._cuts.resize(_count); }

    private:
        Painter& _painter;
        std::size_t _count;
    };

    Painter(CanvasMesh& mesh, Atlas& atlas) : _mesh(mesh), _atlas(atlas) {}

    Atlas& Pictures() const { return _atlas; }
    const Brush& Current() const { return _brush; }
    void Use(const Brush& brush);

    /// Keeps only what lies on the side of the point that the unit vector `inward` points to, fading it in over
    /// `softness` units.
    void Cut(Vector2 point, Vector2 inward, float softness = 0);
    void CutTo(const Rect& rect, Vector2 softness = {});
    bool IsCutAway(const Rect& area) const;

    void Draw(const Patch& patch, Color tint = Color::White, Blend blend = Blend::Over);
    /// A rectangle without a picture.
    void Fill(const Rect& area, const Gradient& colors, Color tint = Color::White, Blend blend = Blend::Over);

private:
    struct Polygon;

    struct Edge {
        Vector3 Point, Gauge;
        float Softness = 0;

        float DepthOf(Vector3 position) const { return Dot(Gauge, position - Point); }
    };

    /// Leaves out what lies beyond the ink of a picture drawn over the area.
    void CutToInk(const Rect& area, const InkOutline& ink);
    void CutAndEmit(const Polygon& polygon, std::size_t firstCut, int page);
    void Emit(const Polygon& polygon, int page);

    CanvasMesh& _mesh;
    Atlas& _atlas;
    Brush _brush;
    std::vector<Edge> _cuts;
};

}  // namespace Engine
