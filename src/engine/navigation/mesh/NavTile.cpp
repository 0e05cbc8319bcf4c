/*
 * Samples the solids around one tile into a height field, keeps the ground left after erosion, and
 * cuts obstacles out of it to make Detour tile data. SampleGround does its work once and saves the
 * open areas; a new carving restores them, closes the cells under its obstacles and runs Recast
 * from regions to polygons. Results are remembered by their obstacle list with the current one in
 * front, so Carve must have run before the polygons are read.
 */
#include "engine/navigation/mesh/NavTile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

#include "base/Errors.h"

namespace Engine {
namespace {

// The carving in use is one of these, so three earlier ones can return without being rebuilt.
constexpr size_t RememberedCarvings = 4;
/// In cells: smaller islands are dropped, and smaller regions joined to their neighbours.
constexpr int SmallestIsland = 8;
constexpr int SmallestRegion = 400;
/// In cells: how far an edge may stray from the outline of the walkable ground.
constexpr float OutlineError = 0.9f;
/// In metres: how often and how closely the polygons follow the height of the ground.
constexpr float HeightSampleSpacing = 1.5f;
constexpr float HeightError = 0.06f;

void Require(bool succeeded, std::string_view step) {
    if (!succeeded) throw InvalidOperationError(fmt::format("The navigation mesh could not build its {}", step));
}

// Rounds to the nearest cell: at 0.025 m a cell, an agent of 1.6 m is 64 cells high and a step of
// 0.4 m is 16.
int HeightCells(float metres) {
    return RoundToInt(metres / NavTile::CellHeight);
}

// Rounded up, so that the margin is not narrower than the radius: 0.25 m in cells of 0.25 m is 1
// cell, 0.3 m is 2.
int RadiusCells(const NavMeshSettings& settings) {
    return CeilToInt(settings.AgentRadius / settings.CellSize);
}

// Erosion also eats inwards from the rim of the sampled field. The border is wider than that, so
// the tile proper loses nothing to it.
int BorderCells(const NavMeshSettings& settings) {
    return RadiusCells(settings) + 2;
}

/// Visits the cells of a height field under the bounds, each with its centre in x and z.
template <class Field, class Visit>
void ForEachCell(const Field& field, const Bounds& bounds, Visit visit) {
    const auto cell = [&](Vector3 point, int axis) { return FloorToInt((point[axis] - field.bmin[axis]) / field.cs); };
    // Both ends are included and clamped to the field, so bounds outside it visit nothing. From
    // 0.3 to 0.6 in cells of 0.25 are cells 1 and 2, with centres at 0.375 and 0.625; the latter
    // is outside the bounds, so visitors must test the centre themselves.
    const int lastX = std::min(field.width - 1, cell(bounds.Max, 0));
    const int lastZ = std::min(field.height - 1, cell(bounds.Max, 2));
    for (int z = std::max(0, cell(bounds.Min, 2)); z <= lastZ; ++z) {
        for (int x = std::max(0, cell(bounds.Min, 0)); x <= lastX; ++x) {
            visit(x, z, Vector2{field.bmin[0] + (x + 0.5f) * field.cs, field.bmin[2] + (z + 0.5f) * field.cs});
        }
    }
}

/// Fills a box or a capsule, so that the ground inside it does not count as a room.
void FillInside(rcContext& context, rcHeightfield& field, CollisionShape solid) {
    // A mesh counts by its faces alone.
    if (std::holds_alternative<PlacedMesh>(solid)) return;
    // A thin post may stand between the centres of four cells.
    if (auto* capsule = std::get_if<PlacedCapsule>(&solid)) capsule->Radius += field.cs / 2;

    // Grown so that the rays from above and below start clear of the surface. Each runs the full
    // grown height and so misses only where the cell's centre is beside the solid.
    const Bounds bounds = Grown(ShapeMath::BoundsOf(solid), 1);
    const auto level = [&](float height) {
        // Counted from the floor of the field and held to what a span can store, so a solid that
        // reaches below the floor starts at 0.
        return std::clamp(HeightCells(height - field.bmin[1]), 0, RC_SPAN_MAX_HEIGHT);
    };
    ForEachCell(field, ShapeMath::BoundsOf(solid), [&](int x, int z, Vector2 at) {
        const auto top = ShapeMath::Raycast(solid, {at.X, bounds.Max.Y, at.Y}, -Vector3::Up, bounds.Size().Y);
        const auto bottom = ShapeMath::Raycast(solid, {at.X, bounds.Min.Y, at.Y}, Vector3::Up, bounds.Size().Y);
        if (!top || !bottom) return;
        const int low = level(bounds.Min.Y + bottom->Distance);
        const int high = level(bounds.Max.Y - top->Distance);
        // Where both ends round to the same level there is no thickness to add.
        if (low < high) Require(rcAddSpan(&context, field, x, z, low, high, RC_NULL_AREA, 0), "solids");
    });
}

void CutOut(rcCompactHeightfield& ground, const Footprint& obstacle) {
    ForEachCell(ground, obstacle.Bounds(), [&](int x, int z, Vector2 at) {
        if (!obstacle.Covers(at)) return;
        const rcCompactCell& cell = ground.cells[x + z * ground.width];
        for (int i = cell.index; i < cell.index + cell.count; ++i) {
            const float height = ground.bmin[1] + ground.spans[i].y * ground.ch;
            // Only the walkable mark goes; the sample stays for the next carving. Other storeys in
            // the same column keep their marks.
            if (height >= obstacle.Bottom && height <= obstacle.Top) ground.areas[i] = RC_NULL_AREA;
        }
    });
}

/// Recast rounds the ground up by a cell, and the detail mesh by another.
void LowerOntoGround(rcPolyMesh& polygons, rcPolyMeshDetail& detail) {
    // The polygons' vertices are cell counts above bmin, so they all sink with it, while the
    // detail vertices are heights of their own and are moved one by one.
    polygons.bmin[1] -= NavTile::CellHeight;
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= 2 * NavTile::CellHeight;
}

std::vector<unsigned char> Pack(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                dtNavMeshCreateParams params) {
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "tile");
    // Detour allocated the data, so dtFree has to release it, even if copying it into the vector
    // throws.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owned{data, dtFree};
    return {data, data + size};
}

}  // namespace

NavTile::NavTile(const NavMeshSettings& settings, const Bounds& volume, int column, int row)
    : _settings(settings), _volume(volume), _column(column), _row(row) {}

// Defaulted here because the header only declares rcCompactHeightfield, and deleting one needs the
// full type.
NavTile::NavTile(NavTile&&) noexcept = default;
NavTile::~NavTile() = default;

float NavTile::Border(const NavMeshSettings& settings) {
    return static_cast<float>(BorderCells(settings)) * settings.CellSize;
}

void NavTile::SampleGround(std::span<const CollisionShape* const> solids) {
    // Without solids there is no ground, and the tile's polygons come out empty.
    if (solids.empty()) return;
    const int width = Cells + 2 * BorderCells(_settings);
    const Vector3 border = Vector3{1, 0, 1} * Border(_settings);
    // With the default settings the border is 3 cells, so the field is 54 cells wide. Column 2
    // then starts at 2 * 12 - 0.75 = 23.25 m from the volume's side.
    const Vector3 min = _volume.Min + Vector3(_column, 0, _row) * (Cells * _settings.CellSize) - border;
    const Bounds region{min, (min + Vector3::One * (width * _settings.CellSize)).WithY(_volume.Max.Y)};
    const int height = HeightCells(_settings.AgentHeight);
    const int climb = HeightCells(_settings.StepHeight);
    // A face is walkable if its normal rises at least this much: about 0.71 for a limit of 45
    // degrees.
    const float floorNormalY = std::cos(_settings.SlopeLimit * DegreesToRadians);

    rcContext context{false};
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, width, width, &region.Min.X, &region.Max.X, _settings.CellSize,
                                CellHeight),
            "height field");
    for (const CollisionShape* solid : solids) {
        ShapeMath::ForEachFace(*solid, region, [&](const Face& face) {
            const auto& [a, b, c] = face.Corners;
            const float normalY = face.Normal().Y;
            // The inside of a box is filled below, and that reaches its underside.
            if (normalY < -floorNormalY && std::holds_alternative<PlacedBox>(*solid)) return;
            // Faces too steep to walk on are drawn as well, so that they block the way and take up
            // head room.
            rcRasterizeTriangle(&context, &a.X, &b.X, &c.X, normalY >= floorNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                field, climb);
        });
        FillInside(context, field, *solid);
    }
    // This filter can open spans within a step of walkable ground, and the next closes those
    // without head room. The other way round, newly opened spans would escape the test for head
    // room.
    rcFilterLowHangingWalkableObstacles(&context, climb, field);
    rcFilterWalkableLowHeightSpans(&context, height, field);
    ForEachCell(field, region, [&](int x, int z, Vector2 at) {
        // Ground outside the volume is dropped before the erosion, which then keeps its margin
        // from the volume's sides too. The spans belong to the field's pools and are freed with
        // it.
        if (!_volume.Contains({at.X, _volume.Min.Y, at.Y})) field.spans[x + z * width] = nullptr;
    });
    // Recast counts walkable spans only, so a tile of nothing but steep faces has no ground
    // either.
    if (rcGetHeightFieldSpanCount(&context, field) == 0) return;

    _ground = std::make_unique<rcCompactHeightfield>();
    Require(rcBuildCompactHeightfield(&context, height, climb, field, *_ground), "ground");
    // Done once, before the open areas are saved. Obstacles are not eroded afterwards, so they
    // must arrive already widened by the agent's radius.
    Require(rcErodeWalkableArea(&context, RadiusCells(_settings), *_ground), "margins");
    _openAreas.assign(_ground->areas, _ground->areas + _ground->spanCount);
}

bool NavTile::IsCarvedBy(const std::vector<Footprint>& obstacles) const {
    // The lists are compared in order. A tile that was never carved matches none, not even an
    // empty list.
    return !_carvings.empty() && _carvings.front().Obstacles == obstacles;
}

void NavTile::Carve(std::vector<Footprint> obstacles) {
    const auto known = std::ranges::find(_carvings, obstacles, &Carving::Obstacles);
    if (known != _carvings.end()) {
        // Brings the known carving to the front and keeps the others in order: A, B, C becomes C,
        // A, B.
        std::rotate(_carvings.begin(), known, known + 1);
        return;
    }
    // Made before the list is moved away; if this throws, the remembered carvings stay as they
    // were.
    auto polygons = MakePolygons(obstacles);
    _carvings.push_front({std::move(obstacles), std::move(polygons)});
    if (_carvings.size() > RememberedCarvings) _carvings.pop_back();
}

std::vector<unsigned char> NavTile::MakePolygons(std::span<const Footprint> obstacles) {
    if (!_ground) return {};
    // Undoes the cuts of the previous carving.
    std::ranges::copy(_openAreas, _ground->areas);
    for (const Footprint& obstacle : obstacles) CutOut(*_ground, obstacle);

    rcContext context{false};
    rcContourSet outlines;
    rcPolyMesh polygons;
    // This partitioning needs no distance field, which the other cuts would otherwise make out of
    // date. Border cells get no polygons.
    Require(rcBuildRegionsMonotone(&context, *_ground, BorderCells(_settings), SmallestIsland, SmallestRegion),
            "regions");
    Require(rcBuildContours(&context, *_ground, OutlineError, /*maxEdgeLen=*/0, outlines), "outlines");
    if (outlines.nconts == 0) return {};
    Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons), "polygons");
    if (polygons.npolys == 0) return {};
    // The default query filter passes only polygons with a flag set, so at 0 no search would find
    // them.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    const std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail{rcAllocPolyMeshDetail(),
                                                                                    rcFreePolyMeshDetail};
    Require(rcBuildPolyMeshDetail(&context, polygons, *_ground, HeightSampleSpacing, HeightError, *detail), "heights");
    // Has to come before Pack, which copies bmin and the heights into the tile.
    LowerOntoGround(polygons, *detail);
    return Pack(polygons, *detail,
                {.tileX = _column,
                 .tileY = _row,
                 .walkableHeight = _settings.AgentHeight,
                 .walkableRadius = _settings.AgentRadius,
                 .walkableClimb = _settings.StepHeight});
}

}  // namespace Engine
