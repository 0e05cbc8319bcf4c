/*
 * Paints a white picture in which only opacity tells the shapes apart, and works out where each
 * shape lies in it. Paint and PlaceOf both turn a shape's enum value into a cell, row after row
 * from the top left, so they must agree on order and margin. The grid has room for the values 0 to
 * 8.
 */
#include "engine/render/passes/ShapeAtlas.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Noise.h"

namespace Engine::ShapeAtlas {
namespace {

using namespace Base;

constexpr int CellsAcross = 3;
constexpr int CellSize = 64;
/// Pixels around each shape that keep its neighbours from bleeding in.
constexpr int Margin = 2;
constexpr int Size = CellsAcross * CellSize;

/// How opaque the shape is at a point whose x and y go from -1 to 1, with y up.
float Coverage(QuadShape shape, Vector2 point) {
    const float radius = point.Magnitude();
    // With x given first, the angle is measured from straight up, which puts an arm of the flake
    // at the top.
    const float angle = std::atan2(point.X, point.Y);
    switch (shape) {
        case QuadShape::Square: return 1;
        case QuadShape::Disc: return Ramp(1, 0.7f, radius);
        case QuadShape::Glow: return std::pow(Clamp01(1 - radius), 2.f);
        case QuadShape::Puff:
            return Ramp(1, 0.45f, radius * (1.1f + 0.06f * std::sin(angle * 5) + 0.04f * std::sin(angle * 3 + 1)));
        // The factor is 1 along an arm and 1.7 halfway between two, where the product reaches 1 at
        // a radius of about 0.59.
        case QuadShape::Flake: return Ramp(1, 0.7f, radius * (1.35f - 0.35f * std::cos(angle * 6)));
        case QuadShape::Star: return Ramp(1.05f, 0.8f, std::sqrt(std::abs(point.X)) + std::sqrt(std::abs(point.Y)));
        case QuadShape::Flame:
            return Ramp(1, 0.75f, Vector2{point.X * (1.35f + point.Y * (0.9f + point.Y * 0.5f)), point.Y}.Magnitude());
        case QuadShape::Ring: return Ramp(1, 0.95f, radius) * Ramp(0.8f, 0.85f, radius);
        case QuadShape::Shadow: return Ramp(1, 0.2f, radius);
    }
    return 0;
}

}  // namespace

Bitmap Paint() {
    Bitmap atlas(Size, Size);
    for (const QuadShape shape : EnumValues<QuadShape>()) {
        const int cell = static_cast<int>(shape);
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                // Taken at the pixel's middle: x = 0 gives -31.5 / 30 = -1.05, in the margin, and
                // x = 2 gives -0.98, within the shape's range. Rows run downwards, so y is turned
                // over.
                const Vector2 point =
                    Vector2{x + 0.5f - CellSize / 2.f, CellSize / 2.f - y - 0.5f} / (CellSize / 2.f - Margin);
                atlas.At(cell % CellsAcross * CellSize + x, cell / CellsAcross * CellSize + y) = {
                    255, 255, 255, ToByte(Coverage(shape, point))};
            }
        }
    }
    return atlas;
}

Rect PlaceOf(QuadShape shape) {
    constexpr float Side = static_cast<float>(CellSize - 2 * Margin) / Size;
    const auto start = [](int cell) { return static_cast<float>(cell * CellSize + Margin) / Size; };
    const int cell = static_cast<int>(shape);
    return {start(cell % CellsAcross), start(cell / CellsAcross), Side, Side};
}

}  // namespace Engine::ShapeAtlas
