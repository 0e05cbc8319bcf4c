#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine {
namespace {

/// From this many pixels on, a plain rectangle is worth a draw of its own that samples no texture.
constexpr float LargeFillPixels = 60000;

struct Corner {
    Vector3 Position;
    Vector2 Uv;
    Color Tint;
};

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
    const bool large = area.Width * area.Height * _brush.Density * _brush.Density >= LargeFillPixels;
    Draw({area, large ? AtlasRegion{CanvasMesh::Batch::Plain} : _atlas.White(), colors}, tint, blend);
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
    auto& batches = _mesh.Batches;
    if (batches.empty() || batches.back().Page != page) {
        batches.push_back({page, static_cast<std::uint32_t>(_mesh.Indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
    for (const Corner& corner : polygon.Corners())
        _mesh.Vertices.push_back({corner.Position, corner.Uv, Packed(corner.Tint)});
    for (std::uint32_t i = 2; i < polygon.Count; ++i) {
        _mesh.Indices.insert(_mesh.Indices.end(), {first, first + i - 1, first + i});
        batches.back().IndexCount += 3;
    }
}

}  // namespace Engine
