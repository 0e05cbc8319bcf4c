#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace Engine {
namespace {

/// From this many pixels on, a plain rectangle is worth a draw of its own that samples no texture.
constexpr float LargeFillPixels = 60000;
/// An opaque part smaller than this many pixels hides too little to pay for the cuts that it makes below.
constexpr float LeastCoverPixels = 4096;

using Corner = Painter::Corner;

Corner Between(const Corner& from, const Corner& to, float t) {
    return {Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)};
}

Vector3 OnWholePixel(Vector3 position) {
    return {std::floor(position.X + 0.5f), std::floor(position.Y + 0.5f), position.Z};
}

Color Premultiplied(Color color, Blend blend) {
    return (color * Clamp01(color.A)).WithAlpha(blend == Blend::Add ? 0 : color.A);
}

Pixel Packed(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

}  // namespace

/// Convex. Each cut adds at most one corner: a picture's ink takes up to eight, and masks four each.
struct Painter::Polygon {
    static constexpr std::size_t Capacity = 24;

    std::array<Corner, Capacity> Slots;
    std::size_t Count = 0;

    std::span<Corner> Corners() { return {Slots.data(), Count}; }
    std::span<const Corner> Corners() const { return {Slots.data(), Count}; }

    void Add(const Corner& corner) {
        if (Count < Capacity) Slots[Count++] = corner;
    }

    /// The part where the linear function `depth` is not negative.
    Polygon Where(auto depth) const {
        Polygon kept;
        for (std::size_t i = 0; i < Count; ++i) {
            const Corner& from = Slots[i];
            const Corner& to = Slots[(i + 1) % Count];
            const float here = depth(from.Position), there = depth(to.Position);
            if (here >= 0) kept.Add(from);
            if (here * there < 0) kept.Add(Between(from, to, here / (here - there)));
        }
        return kept;
    }
};

Painter::Painter(CanvasMesh& mesh, Atlas& atlas, bool hidesCovered)
    : _mesh(mesh), _atlas(atlas), _hidesCovered(hidesCovered) {}

Painter::~Painter() = default;

void Painter::Use(const Brush& brush) {
    _brush = brush;
    if (brush.Snapped) _brush.Plane.Origin = OnWholePixel(brush.Plane.Origin);
}

void Painter::Cut(Vector2 point, Vector2 inward, float softness) {
    _cuts.push_back({_brush.Plane.ToWorld(point), _brush.Plane.Gauge(inward), softness});
}

void Painter::CutTo(const Rect& rect, Vector2 softness) {
    Cut(rect.Min(), {0, 1}, softness.Y);
    Cut(rect.Max(), {0, -1}, softness.Y);
    Cut(rect.Min(), {1, 0}, softness.X);
    Cut(rect.Max(), {-1, 0}, softness.X);
}

bool Painter::IsCutAway(const Rect& area) const {
    return std::ranges::any_of(_cuts, [&](const Edge& edge) {
        const auto isBehind = [&](Vector2 corner) {
            return edge.DepthOf(_brush.Plane.ToWorld(PointIn(area, corner))) < 0;
        };
        return isBehind({0, 0}) && isBehind({1, 0}) && isBehind({0, 1}) && isBehind({1, 1});
    });
}

void Painter::Draw(const Patch& patch, Color tint, Blend blend) {
    tint.A *= _brush.Opacity;
    const InkOutline& ink = patch.Region.Ink;
    if (tint.A <= 0 || patch.Area.Width <= 0 || patch.Area.Height <= 0 || ink.Blank) return;

    const std::pair<Vector2, Color> corners[] = {{{0, 0}, patch.Colors.BottomLeft},
                                                 {{1, 0}, patch.Colors.BottomRight},
                                                 {{1, 1}, patch.Colors.TopRight},
                                                 {{0, 1}, patch.Colors.TopLeft}};
    Polygon quad;
    for (const auto& [place, color] : corners) {
        const Vector3 position = _brush.Plane.ToWorld(PointIn(patch.Area, place));
        quad.Add({_brush.Snapped ? OnWholePixel(position) : position, PointIn(patch.Region.Uv, place),
                  Premultiplied(color * tint, blend)});
    }
    const std::size_t cuts = _cuts.size();
    if (ink.Cuts()) CutToInk(patch.Area, ink);
    CutAndEmit(quad, 0, patch.Region.Page);
    _cuts.resize(cuts);
    // A mask may fade what it keeps, so only what nothing cuts is known to be opaque.
    if (_hidesCovered && cuts == 0 && blend == Blend::Over && !patch.Region.Solid.empty()) {
        CoverWithSolidParts(quad, patch.Region.Solid, patch.Region.Page);
    }
}

void Painter::CoverWithSolidParts(const Polygon& quad, std::span<const Rect> solid, int page) {
    // A gradient between opaque colours is opaque throughout, and its colours run on unchanged into the part.
    const std::span<const Corner> corners = quad.Corners();
    if (std::ranges::any_of(corners, [](const Corner& c) { return Packed(c.Tint).A < 255; })) return;
    // Covers lie on whole pixels, so that no pixel's centre is on the line between a cover and what it cuts.
    const Vector3 origin = corners[0].Position;
    const Vector3 right = corners[1].Position - origin, up = corners[3].Position - origin;
    constexpr float Slant = 1e-4f;
    if (std::abs(right.Y) > Slant * std::abs(right.X) || std::abs(up.X) > Slant * std::abs(up.Y)) return;

    for (const Rect& part : solid) {
        // The parts run down from the picture's upper edge.
        const Vector3 low = origin + right * part.X + up * (1 - part.Max().Y);
        const Vector3 high = origin + right * part.Max().X + up * (1 - part.Y);
        const Cover cover{std::ceil(std::min(low.X, high.X)), std::ceil(std::min(low.Y, high.Y)),
                          std::floor(std::max(low.X, high.X)), std::floor(std::max(low.Y, high.Y)), _pieces.size()};
        if ((cover.MaxX - cover.MinX) * (cover.MaxY - cover.MinY) < LeastCoverPixels) continue;

        Polygon opaque = quad.Where([&](Vector3 p) { return p.X - cover.MinX; })
                             .Where([&](Vector3 p) { return cover.MaxX - p.X; })
                             .Where([&](Vector3 p) { return p.Y - cover.MinY; })
                             .Where([&](Vector3 p) { return cover.MaxY - p.Y; });
        for (Corner& corner : opaque.Corners()) {
            corner.Position.X = std::round(corner.Position.X);
            corner.Position.Y = std::round(corner.Position.Y);
        }
        _covers.push_back(cover);
        Keep(opaque, page, _solidPieces, _covers.size());
    }
}

void Painter::Finish() {
    if (!_hidesCovered) return;
    // The opaque parts come first: what is drawn later blends over them, and what was drawn before leaves them out.
    // Each is cut by those above it, so none overlap, and they can go by page.
    std::ranges::sort(_solidPieces, {}, [](const Piece& piece) { return std::pair{piece.Page, piece.First}; });
    for (const Piece& piece : _solidPieces) EmitUncovered(piece, piece.CoveredFrom, true);
    // What blends over an opaque pixel leaves it opaque.
    for (const Cover& cover : _covers) {
        _mesh.Covers.push_back(Rect::Between({cover.MinX, cover.MinY}, {cover.MaxX, cover.MaxY}));
    }
    std::size_t cover = 0;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        while (cover < _covers.size() && _covers[cover].Above <= i) ++cover;
        EmitUncovered(_pieces[i], cover, false);
    }
    _pieces.clear();
    _solidPieces.clear();
    _covers.clear();
    _kept.clear();
}

void Painter::Keep(const Polygon& polygon, int page, std::vector<Piece>& pieces, std::size_t coveredFrom) {
    if (polygon.Count < 3) return;
    pieces.push_back(
        {static_cast<std::uint32_t>(_kept.size()), static_cast<std::uint32_t>(polygon.Count), page, coveredFrom});
    _kept.insert(_kept.end(), polygon.Slots.begin(), polygon.Slots.begin() + polygon.Count);
}

void Painter::EmitUncovered(const Piece& piece, std::size_t cover, bool opaque) {
    EmitUncovered(std::span<const Corner>(_kept).subspan(piece.First, piece.Count), piece.Page, cover, opaque);
}

void Painter::EmitUncovered(std::span<const Corner> corners, int page, std::size_t cover, bool opaque) {
    if (corners.size() < 3) return;
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, high = -low;
    for (const Corner& corner : corners) {
        low = {std::min(low.X, corner.Position.X), std::min(low.Y, corner.Position.Y)};
        high = {std::max(high.X, corner.Position.X), std::max(high.Y, corner.Position.Y)};
    }
    for (; cover < _covers.size(); ++cover) {
        const Cover& c = _covers[cover];
        if (high.X <= c.MinX || low.X >= c.MaxX || high.Y <= c.MinY || low.Y >= c.MaxY) continue;
        Polygon polygon;
        polygon.Count = corners.size();
        std::ranges::copy(corners, polygon.Slots.begin());
        // What lies left of the cover, right of it, below it and above it, each cut by the covers above this one.
        const auto rest = [&](const Polygon& part) { EmitUncovered(part.Corners(), page, cover + 1, opaque); };
        rest(polygon.Where([&](Vector3 p) { return c.MinX - p.X; }));
        const Polygon across = polygon.Where([&](Vector3 p) { return p.X - c.MinX; });
        rest(across.Where([&](Vector3 p) { return p.X - c.MaxX; }));
        const Polygon within = across.Where([&](Vector3 p) { return c.MaxX - p.X; });
        rest(within.Where([&](Vector3 p) { return c.MinY - p.Y; }));
        rest(within.Where([&](Vector3 p) { return p.Y - c.MaxY; }));
        return;
    }
    Write(corners, page, opaque);
}

void Painter::CutToInk(const Rect& area, const InkOutline& ink) {
    for (std::size_t i = 0; i < InkOutline::Directions.size(); ++i) {
        const auto [dx, dy] = InkOutline::Directions[i];
        // The picture's rows run down from its upper edge, the area's y up from its lower one.
        const Vector2 normal{dx * ink.Width / area.Width, -dy * ink.Height / area.Height};
        const float reach = ink.Reach[i] - dy * ink.Height + Dot(normal, area.Min());
        Cut(normal * (reach / normal.SqrMagnitude()), -normal);
    }
}

void Painter::Fill(const Rect& area, const Gradient& colors, Color tint, Blend blend) {
    static constexpr Rect Whole{0, 0, 1, 1};
    const bool large = area.Width * area.Height * _brush.Density * _brush.Density >= LargeFillPixels;
    AtlasRegion region = large ? AtlasRegion{CanvasMesh::Batch::Plain} : _atlas.White();
    region.Solid = {&Whole, 1};
    Draw({area, region, colors}, tint, blend);
}

void Painter::CutAndEmit(const Polygon& polygon, std::size_t firstCut, int page) {
    if (polygon.Count < 3) return;
    for (std::size_t index = firstCut; index < _cuts.size(); ++index) {
        const Edge& edge = _cuts[index];
        const auto isClear = [&](const Corner& corner) { return edge.DepthOf(corner.Position) >= edge.Softness; };
        if (std::ranges::all_of(polygon.Corners(), isClear)) continue;

        CutAndEmit(polygon.Where([&](Vector3 p) { return edge.DepthOf(p) - edge.Softness; }), index + 1, page);
        if (edge.Softness <= 0) return;
        Polygon fading = polygon.Where([&](Vector3 p) { return edge.DepthOf(p); }).Where([&](Vector3 p) {
            return edge.Softness - edge.DepthOf(p);
        });
        for (Corner& corner : fading.Corners())
            corner.Tint = corner.Tint * (edge.DepthOf(corner.Position) / edge.Softness);
        return CutAndEmit(fading, index + 1, page);
    }
    Emit(polygon, page);
}

void Painter::Emit(const Polygon& polygon, int page) {
    if (!_hidesCovered) return Write(polygon.Corners(), page, false);
    Keep(polygon, page, _pieces, 0);
}

void Painter::Write(std::span<const Corner> corners, int page, bool opaque) {
    auto& batches = _mesh.Batches;
    if (batches.empty() || batches.back().Page != page || batches.back().Opaque != opaque) {
        batches.push_back({page, static_cast<std::uint32_t>(_mesh.Indices.size()), 0, opaque});
    }
    const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
    for (const Corner& corner : corners) _mesh.Vertices.push_back({corner.Position, corner.Uv, Packed(corner.Tint)});
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        _mesh.Indices.insert(_mesh.Indices.end(), {first, first + i - 1, first + i});
        batches.back().IndexCount += 3;
    }
}

}  // namespace Engine
