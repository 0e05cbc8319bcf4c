#pragma once

#include <span>
#include <vector>

#include "engine/ui/CanvasPlane.h"
#include "engine/ui/draw/CanvasMesh.h"
#include "engine/ui/draw/Patch.h"

namespace Engine {

enum class Blend { Over, Add };

/// Turns patches into triangles. Masks, fills and shines are cut out of the geometry here, so they cost no pixels,
/// no shader work and no extra draws.
///
/// On the screen, where the geometry is in pixels, what the fully opaque parts of pictures hide is cut away as well.
/// Those parts are drawn first, without blending, and what lies below them leaves their pixels out: the same picture
/// for fewer pixels blended. Then the triangles are only written by `Finish`.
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

    Painter(CanvasMesh& mesh, Atlas& atlas, bool hidesCovered = false);
    Painter(const Painter&) = delete;
    ~Painter();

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

    /// Writes what was drawn into the mesh. Needed only where what opaque parts cover is hidden.
    void Finish();

    struct Corner {
        Vector3 Position;
        Vector2 Uv;
        Color Tint;
    };

private:
    struct Polygon;

    struct Edge {
        Vector3 Point, Gauge;
        float Softness = 0;

        float DepthOf(Vector3 position) const { return Dot(Gauge, position - Point); }
    };

    /// A part of the screen, on whole pixels, that something opaque covers.
    struct Cover {
        float MinX, MinY, MaxX, MaxY;
        /// It hides the pieces drawn before it.
        std::size_t Above;
    };

    /// A polygon kept for `Finish`, with the first of the covers that lie above it.
    struct Piece {
        std::uint32_t First = 0, Count = 0;
        int Page = 0;
        std::size_t CoveredFrom = 0;
    };

    /// Leaves out what lies beyond the ink of a picture drawn over the area.
    void CutToInk(const Rect& area, const InkOutline& ink);
    /// Draws the opaque parts of the picture on the quad apart, and keeps the pixels that they cover.
    void CoverWithSolidParts(const Polygon& quad, std::span<const Rect> solid, int page);
    void CutAndEmit(const Polygon& polygon, std::size_t firstCut, int page);
    /// Writes the polygon into the mesh, or keeps it for `Finish`.
    void Emit(const Polygon& polygon, int page);
    void Write(std::span<const Corner> corners, int page, bool opaque);
    /// Emits what of the polygon the covers from `cover` on leave showing.
    void EmitUncovered(std::span<const Corner> corners, int page, std::size_t cover, bool opaque);
    void Keep(const Polygon& polygon, int page, std::vector<Piece>& pieces, std::size_t coveredFrom);
    void EmitUncovered(const Piece& piece, std::size_t cover, bool opaque);

    CanvasMesh& _mesh;
    Atlas& _atlas;
    Brush _brush;
    std::vector<Edge> _cuts;
    bool _hidesCovered;
    std::vector<Cover> _covers;
    std::vector<Piece> _pieces, _solidPieces;
    std::vector<Corner> _kept;
};

}  // namespace Engine
