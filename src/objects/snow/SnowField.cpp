/*
 * Turns the outline of a snow field into a grid of joined tiles. `HeightAt` gives the untouched
 * snow at any point, and both the choice of tiles and their starting heights come from it, so
 * neighbours agree along shared edges.
 */
#include "objects/snow/SnowField.h"

#include <map>

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/render/recipes/Noise.h"
#include "engine/scene/Fields.h"
#include "objects/snow/ObstacleTileBehaviour.h"

namespace Borea {
namespace {

/// In metres.
constexpr float RimWidth = 1.4f;
constexpr float RimWaviness = 0.45f;

using Cell = std::pair<int, int>;

Vector2 CornerOf(Cell cell) {
    return SnowGrid::PlaceOf(cell.first * SnowGrid::Cells, cell.second * SnowGrid::Cells);
}

// Goes row by row, so a vertex sits at row * Side + column, which is how the tiles look it up.
std::vector<float> HeightsOf(const SnowField& field, Cell cell) {
    std::vector<float> heights;
    for (int row = 0; row < SnowGrid::Side; ++row) {
        for (int column = 0; column < SnowGrid::Side; ++column) {
            heights.push_back(field.HeightAt(CornerOf(cell) + SnowGrid::PlaceOf(column, row)));
        }
    }
    return heights;
}

/// Whether the tile has snow, or the shade of a neighbour's.
bool IsNeeded(const SnowField& field, Cell cell) {
    // Testing every second vertex each way takes about a quarter of the samples.
    constexpr int Stride = 2;
    for (int row = -SnowPatch::Margin; row <= SnowGrid::Cells + SnowPatch::Margin; row += Stride) {
        for (int column = -SnowPatch::Margin; column <= SnowGrid::Cells + SnowPatch::Margin; column += Stride) {
            if (field.HeightAt(CornerOf(cell) + SnowGrid::PlaceOf(column, row)) > -1) return true;
        }
    }
    return false;
}

}  // namespace

void SnowField::Describe(Fields& field) {
    field.Required("area", Area);
    field("avoid", Avoid);
    field("depth", Depth);
}

// Works in metres inside the nearest edge, where a bare area counts as outside. Leaving the noise
// aside, the edge itself gives -0.5, 0.35 m inside gives 1.05 / 1.4 - 1 = -0.25, and whole snow
// starts at 0.7 m.
float SnowField::HeightAt(Vector2 point) const {
    float inside = Area.DepthInside(point);
    for (const ScatterArea& bare : Avoid) inside = std::min(inside, -bare.DepthInside(point));
    inside += RimWaviness * SmoothNoise(point.X / 1.7f, point.Y / 1.7f, 3);
    return InverseLerp(-RimWidth / 2, RimWidth / 2, inside) - 1;
}

std::vector<Ref<ObstacleTileBehaviour>> SnowField::LayTiles(SceneObject& parent) const {
    const Vector2 low = Area.Extent().Min() / SnowGrid::TileSize;
    const Vector2 high = Area.Extent().Max() / SnowGrid::TileSize;

    std::map<Cell, Ref<ObstacleTileBehaviour>> laid;
    // Tries a ring of extra cells, since the wavy rim and the shade can pass the extent;
    // `IsNeeded` drops the empty ones.
    for (int x = FloorToInt(low.X) - 1; x <= CeilToInt(high.X); ++x) {
        for (int z = FloorToInt(low.Y) - 1; z <= CeilToInt(high.Y); ++z) {
            if (!IsNeeded(*this, {x, z})) continue;
            const auto object = SceneObject::Create(Format("x{0}z{1}", x, z), parent);
            const Vector2 corner = CornerOf({x, z});
            object->SetLocalPosition({corner.X, 0, corner.Y});
            laid[{x, z}] = object->AddComponent<ObstacleTileBehaviour>();
            laid[{x, z}]->Lay(HeightsOf(*this, {x, z}), Depth);
        }
    }

    // Needs a second pass, because a tile can only be joined to neighbours already laid. Gaps are
    // joined as null.
    for (const auto& [cell, tile] : laid) {
        tile->Join([&](int east, int north) {
            const auto found = laid.find({cell.first + east, cell.second + north});
            return found == laid.end() ? nullptr : found->second;
        });
    }
    return Map(laid, [](const auto& entry) { return entry.second; });
}

}  // namespace Borea
