#pragma once

#include <array>
#include <vector>

#include "base/Math.h"

namespace Borea {

/// The grid of one tile of snow. Its vertices run along x, row after row.
namespace SnowGrid {

inline constexpr int Cells = 16;
inline constexpr int Side = Cells + 1;
inline constexpr int VertexCount = Side * Side;
inline constexpr float CellSize = 0.25f;
inline constexpr float TileSize = Cells * CellSize;

/// From the tile's corner.
constexpr Base::Vector2 PlaceOf(int column, int row) {
    return {static_cast<float>(column) * CellSize, static_cast<float>(row) * CellSize};
}

}  // namespace SnowGrid

/// A value for each vertex of a tile and for a margin of its neighbours' vertices.
class SnowPatch {
public:
    /// In cells: as far as anything about a vertex looks.
    static constexpr int Margin = 6;

    /// Both run from `-Margin` to `Cells + Margin`.
    float& operator()(int column, int row) { return _values[IndexOf(column, row)]; }
    float operator()(int column, int row) const { return _values[IndexOf(column, row)]; }

    /// Each value as the mean of the square around it. That many cells of the margin are lost.
    SnowPatch Blurred(int radius) const;

private:
    static constexpr int Side = SnowGrid::Side + 2 * Margin;
    static constexpr int IndexOf(int column, int row) { return (row + Margin) * Side + column + Margin; }

    std::array<float, Side * Side> _values{};
};

/// What is fixed about the snow of one place.
struct SnowGrain {
    /// How deep whole snow lies, in metres.
    SnowPatch Depth;
    /// From 0 in a hollow to 1 on a crest.
    SnowPatch Crest;
    /// From -1 to 1: how ploughed snow breaks into clods.
    SnowPatch Clods;
    /// The size of the loose lump that a lip leaves here; mostly 0.
    SnowPatch Lumps;

    /// Around a tile whose corner is at that place in its field.
    SnowGrain(Base::Vector2 corner, float meanDepth);
};

/// What a tile looks like: drifts where the snow is whole, a lip and a blue floor where it has been ploughed.
/// A vertex depends only on the snow around it, so two tiles agree along their edge.
struct SnowSurface {
    /// A loose lump on the lip of a trench.
    struct Lump {
        Base::Vector3 Position;
        float Scale = 0;
    };

    std::array<Base::Vector3, SnowGrid::VertexCount> Positions;
    std::array<Base::Vector3, SnowGrid::VertexCount> Normals;
    std::array<Base::Color, SnowGrid::VertexCount> Colors;
    std::vector<int> Triangles;
    std::vector<Lump> Lumps;

    /// `pressed` runs from 0 for whole snow to 1 for none.
    SnowSurface(const SnowPatch& pressed, const SnowGrain& grain);
};

}  // namespace Borea
