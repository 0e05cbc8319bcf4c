/*
 * Turns a grid of heights, colours and water levels into meshes, one square block of cells at a
 * time. Each cell is split into two triangles, which go to the block's land patch, its water patch
 * or both. Gentle land and water share vertices between triangles, while steep land gets its own
 * corners and so keeps hard edges. Vertices are worked out from the whole ground and not from the
 * block, so gentle land meets without a seam where blocks touch.
 */
#include "engine/render/recipes/Ground.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Noise.h"

namespace Engine {
namespace {

using namespace Base;
using Triangle = std::array<size_t, 3>;

constexpr int CellsPerPiece = 16;
/// Ground that is steeper than about 50 degrees is bare rock.
constexpr float LeastUpwardness = 0.64f;
/// Lower relief than this is shown well enough by its shading alone.
constexpr float LeastShadowHeight = 2.2f;
constexpr Color HollowShade{0.86f, 0.9f, 0.98f, 1};

/// Gathers triangles whose corners are grid points, sharing the vertex of each point.
class Patch {
public:
    // The vertex is made on the first use of a point and then reused, so later triangles get what
    // the first call made. The index is the vertex count before the push, which is where the new
    // vertex lands.
    template <class MakeVertex>
    void AddShared(const Triangle& triangle, MakeVertex makeVertex) {
        for (const size_t point : triangle) {
            const auto [entry, isNew] = _vertexOf.try_emplace(point, static_cast<uint32_t>(_vertices.size()));
            if (isNew) _vertices.push_back(makeVertex(point));
            _indices.push_back(entry->second);
        }
    }

    // Leaves the point out of the map, so that no shared triangle picks up this corner's flat
    // normal.
    void AddCorner(const Vertex& vertex) {
        _indices.push_back(static_cast<uint32_t>(_vertices.size()));
        _vertices.push_back(vertex);
    }

    bool IsEmpty() const { return _indices.empty(); }
    // Moves the lists out, so it is called once, after IsEmpty.
    std::shared_ptr<Mesh> Build() { return std::make_shared<Mesh>(std::move(_vertices), std::move(_indices)); }

private:
    std::unordered_map<size_t, uint32_t> _vertexOf;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

Vector3 PositionOf(const Ground& ground, size_t point) {
    return {ground.Places[point].X, ground.Field.Heights[point], ground.Places[point].Y};
}

bool IsFlooded(const Ground& ground, size_t point) {
    return ground.WaterLevels[point] && *ground.WaterLevels[point] > ground.Field.Heights[point];
}

// The normal comes from the slope between the neighbours on either side. The forward difference
// has to come first in the cross product, or level ground would face down.
Vertex SoftVertex(const Ground& ground, size_t point) {
    const int column = static_cast<int>(point % ground.Field.Columns);
    const int row = static_cast<int>(point / ground.Field.Columns);
    const auto beside = [&](int right, int forward) {
        return PositionOf(ground, ground.Field.IndexOf(column + right, row + forward));
    };
    Vertex vertex{.Position = PositionOf(ground, point)};
    vertex.SetNormal(Cross(beside(0, 1) - beside(0, -1), beside(1, 0) - beside(-1, 0)).Normalized());
    // Compares the point with the mean height two cells away. With a spacing of 1, surroundings
    // 0.1 higher give 0.3 of the way to the hollow's shade.
    const float around = (beside(2, 0).Y + beside(-2, 0).Y + beside(0, 2).Y + beside(0, -2).Y) / 4;
    const float hollowness = (around - vertex.Position.Y) * 3 / ground.Field.Spacing;
    vertex.SetColor(ground.Colors[point] * Lerp(Color::White, HollowShade, hollowness));
    return vertex;
}

void AddLand(Patch& land, const Ground& ground, const Triangle& triangle) {
    const Vector3 first = PositionOf(ground, triangle[0]);
    const Vector3 normal =
        Cross(PositionOf(ground, triangle[1]) - first, PositionOf(ground, triangle[2]) - first).Normalized();
    if (normal.Y >= LeastUpwardness) {
        return land.AddShared(triangle, [&](size_t point) { return SoftVertex(ground, point); });
    }
    // Seeded by the corners, so a facet keeps its brightness each time the same ground is cut.
    const float brightness = Dice(static_cast<uint32_t>(triangle[0] + triangle[1])).Between(0.92f, 1.08f);
    for (const size_t point : triangle) {
        Vertex vertex{.Position = PositionOf(ground, point)};
        vertex.SetNormal(normal);
        vertex.SetColor(ground.Rock * brightness);
        land.AddCorner(vertex);
    }
}

// One flooded corner is enough, so the surface runs on into the bank instead of stopping short of
// it. The whole triangle lies at the level of its first flooded corner; at a dry corner the depth
// can be negative.
void AddWater(Patch& water, const Ground& ground, const Triangle& triangle) {
    const auto flooded = std::ranges::find_if(triangle, [&](size_t point) { return IsFlooded(ground, point); });
    if (flooded == triangle.end()) return;
    const float level = *ground.WaterLevels[*flooded];
    water.AddShared(triangle, [&](size_t point) {
        Vertex vertex{.Position = PositionOf(ground, point).WithY(level)};
        vertex.SetColor(Lerp(ground.Shallows, ground.Depths, Ramp(0, 0.6f, level - ground.Field.Heights[point])));
        return vertex;
    });
}

bool IsSubmerged(const Ground& ground, const Triangle& triangle) {
    return std::ranges::all_of(triangle, [&](size_t point) { return IsFlooded(ground, point); });
}

/// The cell's two triangles, split along the diagonal that is closer to level.
std::array<Triangle, 2> TrianglesOf(const HeightField& field, int column, int row) {
    const size_t a = field.IndexOf(column, row);
    const size_t b = field.IndexOf(column, row + 1);
    const size_t c = field.IndexOf(column + 1, row + 1);
    const size_t d = field.IndexOf(column + 1, row);
    const std::vector<float>& heights = field.Heights;
    // With a at 0, c at 0.1, b at 1 and d at 0, the split runs from a to c. Either way the corners
    // are ordered so that the normals point up, which AddLand needs to tell steep from gentle.
    if (std::abs(heights[a] - heights[c]) < std::abs(heights[b] - heights[d])) return {{{a, b, c}, {a, c, d}}};
    return {{{a, b, d}, {b, c, d}}};
}

void AddPieces(std::vector<Model::Piece>& pieces, const Ground& ground, int firstColumn, int firstRow) {
    Patch land;
    Patch water;
    // There is one cell fewer than there are points each way, hence the - 1.
    for (int row = firstRow; row < std::min(firstRow + CellsPerPiece, ground.Field.Rows - 1); ++row) {
        for (int column = firstColumn; column < std::min(firstColumn + CellsPerPiece, ground.Field.Columns - 1);
             ++column) {
            for (const Triangle& triangle : TrianglesOf(ground.Field, column, row)) {
                // Land wholly under water is left out; at the shore a triangle goes into both
                // patches.
                if (!IsSubmerged(ground, triangle)) AddLand(land, ground, triangle);
                AddWater(water, ground, triangle);
            }
        }
    }
    if (!land.IsEmpty()) {
        const auto mesh = land.Build();
        pieces.push_back({.Mesh = mesh, .CastsShadow = mesh->Bounds().Size().Y > LeastShadowHeight});
    }
    if (!water.IsEmpty()) pieces.push_back({.Mesh = water.Build(), .IsWater = true, .CastsShadow = false});
}

}  // namespace

// With 40 points a side there are 39 cells, so blocks start at 0, 16 and 32 and the last is 7
// cells wide. Fewer than two rows or columns give no pieces.
std::vector<Model::Piece> CutIntoPieces(const Ground& ground) {
    std::vector<Model::Piece> pieces;
    for (int row = 0; row < ground.Field.Rows - 1; row += CellsPerPiece) {
        for (int column = 0; column < ground.Field.Columns - 1; column += CellsPerPiece) {
            AddPieces(pieces, ground, column, row);
        }
    }
    return pieces;
}

}  // namespace Engine
