/*
 * Lays a grid of tiles over a volume, has them sample the solids, and keeps one Detour mesh in
 * step with the obstacles. Solids and obstacles are sorted to the tiles they may touch, borders
 * included, and the tiles then work in parallel, one job to a tile. Carve rebuilds only tiles
 * whose obstacles differ from their last and installs the results one after another on the calling
 * thread. The constructor relies on its order: tiles, ground, first carving.
 */
#include "engine/navigation/mesh/TiledMesh.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "base/Errors.h"

namespace Engine {
namespace {

/// A polygon's reference has 22 bits for its tile and its place in the tile.
constexpr int MostTiles = 1 << 12;
constexpr int MostPolygonsInTile = 1 << 10;

/// Runs independent jobs on all cores and waits for them. A few are not worth a thread.
void RunJobs(size_t count, const std::function<void(size_t)>& job) {
    constexpr size_t JobsForThread = 6;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each index to one thread only, and quick threads simply take
        // more.
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::future<void>> threads;
    // The calling thread is one of the workers, so 30 jobs on 8 cores start 4 more. Fewer than 12
    // jobs start none.
    const size_t wanted = std::min<size_t>(count / JobsForThread, std::thread::hardware_concurrency());
    for (size_t i = 1; i < wanted; ++i) threads.push_back(std::async(std::launch::async, work));
    work();
    // Passes on an exception from a job. If the calling thread's own work throws, the futures
    // still wait in their destructors, and they go before the counter the threads use.
    for (auto& thread : threads) thread.get();
}

/// The volume, no taller than its solids need, and with its floor on a whole cell so that level ground stays exact.
Bounds Fitted(Bounds volume, std::span<const CollisionShape> solids) {
    // Starts inside out, so without solids the volume shrinks to a slab about a cell thick.
    float low = volume.Max.Y;
    float high = volume.Min.Y;
    for (const CollisionShape& solid : solids) {
        const Bounds bounds = ShapeMath::BoundsOf(solid);
        low = std::min(low, bounds.Min.Y);
        high = std::max(high, bounds.Max.Y);
    }
    const float cells = std::floor(std::max(volume.Min.Y, low) / NavTile::CellHeight);
    // Ground at height 0 puts the floor at -0.02525, so the ground lies 1.01 cells up. The odd
    // hundredth keeps level ground off the boundary between two cells, where rounding could go
    // either way.
    volume.Min.Y = (cells - 1.01f) * NavTile::CellHeight;
    volume.Max.Y = std::max(volume.Min.Y, std::min(volume.Max.Y, high)) + NavTile::CellHeight;
    return volume;
}

}  // namespace

TiledMesh::TiledMesh(const NavMeshSettings& settings, const Bounds& volume, std::span<const CollisionShape> solids,
                     std::span<const Footprint> obstacles)
    : _settings(settings), _volume(Fitted(volume, solids)), _polygons(std::make_unique<dtNavMesh>()) {
    // Put as a negation so that NaN is refused as well.
    if (!(settings.CellSize > 0 && settings.AgentRadius >= 0 && settings.AgentHeight > settings.StepHeight)) {
        throw ArgumentError("A navigation mesh needs cells of some size and an agent taller than its step");
    }
    CreateTiles();
    SampleGround(solids);
    Carve(obstacles);
}

TiledMesh::~TiledMesh() = default;

void TiledMesh::CreateTiles() {
    const Vector3 size = _volume.Size();
    _columns = std::max(1, CeilToInt(size.X / TileSize()));
    _rows = std::max(1, CeilToInt(size.Z / TileSize()));
    // Multiplied in 64 bits, since the product of two large counts could overflow an int before it
    // is compared.
    if (int64_t{_columns} * _rows > MostTiles || size.Y > NavTile::TallestGround) {
        throw ArgumentError(fmt::format("A navigation mesh cannot cover {} x {} x {} m", size.X, size.Y, size.Z));
    }
    const dtNavMeshParams params{.orig = {_volume.Min.X, _volume.Min.Y, _volume.Min.Z},
                                 .tileWidth = TileSize(),
                                 .tileHeight = TileSize(),
                                 .maxTiles = _columns * _rows,
                                 .maxPolys = MostPolygonsInTile};
    if (dtStatusFailed(_polygons->init(&params))) throw InvalidOperationError("The navigation mesh has no room");
    // Row by row, as ForEachTileIndex counts: with 5 columns, index 7 is column 2 of row 1.
    for (int i = 0; i < _columns * _rows; ++i) _tiles.emplace_back(_settings, _volume, i % _columns, i / _columns);
}

template <class Visit>
void TiledMesh::ForEachTileIndex(const Bounds& bounds, Visit visit) const {
    // A tile also samples its border, so a shape beside it matters to it too.
    const Bounds reach = Grown(bounds, NavTile::Border(_settings));
    const Vector3 first = (reach.Min - _volume.Min) / TileSize();
    const Vector3 last = (reach.Max - _volume.Min) / TileSize();
    const int lastRow = std::min(_rows - 1, FloorToInt(last.Z));
    const int lastColumn = std::min(_columns - 1, FloorToInt(last.X));
    for (int row = std::max(0, FloorToInt(first.Z)); row <= lastRow; ++row) {
        for (int column = std::max(0, FloorToInt(first.X)); column <= lastColumn; ++column) {
            visit(column + row * _columns);
        }
    }
}

void TiledMesh::SampleGround(std::span<const CollisionShape> solids) {
    std::vector<std::vector<const CollisionShape*>> inTile(_tiles.size());
    for (const CollisionShape& solid : solids) {
        ForEachTileIndex(ShapeMath::BoundsOf(solid), [&](int index) { inTile[index].push_back(&solid); });
    }
    // The lists point into the solids, which stay in place because RunJobs waits. No job touches
    // another's tile.
    RunJobs(_tiles.size(), [&](size_t index) { _tiles[index].SampleGround(inTile[index]); });
}

bool TiledMesh::Carve(std::span<const Footprint> obstacles) {
    std::vector<std::vector<Footprint>> inTile(_tiles.size());
    for (Footprint obstacle : obstacles) {
        // The ground was eroded before, so the agent's size is added to the obstacle instead. One
        // from 2 to 3 m high closes ground from 0.4 to 3 m for an agent of 1.6 m, who could not
        // stand beneath it.
        obstacle.Margin += _settings.AgentRadius;
        obstacle.Bottom -= _settings.AgentHeight;
        ForEachTileIndex(obstacle.Bounds(), [&](int index) { inTile[index].push_back(obstacle); });
    }
    std::vector<size_t> changed;
    for (size_t index = 0; index < _tiles.size(); ++index) {
        // Obstacles keep the order they were given in, and a different order counts as a change.
        // At the first carving all tiles are changed.
        if (!_tiles[index].IsCarvedBy(inTile[index])) changed.push_back(index);
    }
    // Each list is moved out once, as no index occurs twice in changed.
    RunJobs(changed.size(), [&](size_t job) { _tiles[changed[job]].Carve(std::move(inTile[changed[job]])); });
    for (const size_t index : changed) Install(_tiles[index]);
    return !changed.empty();
}

void TiledMesh::Install(const NavTile& tile) {
    // Detour refuses a tile where one already stands, so the old one goes first.
    if (const dtTileRef old = _polygons->getTileRefAt(tile.Column(), tile.Row(), 0)) {
        _polygons->removeTile(old, nullptr, nullptr);
    }
    const std::vector<unsigned char>& polygons = tile.Polygons();
    if (polygons.empty()) return;

    // Detour writes its links into the data and frees it with the tile.
    auto* data = static_cast<unsigned char*>(dtAlloc(polygons.size(), DT_ALLOC_PERM));
    // A copy, so that the tile's own data stays unlinked and can be installed again later.
    std::ranges::copy(polygons, data);
    const bool fits = reinterpret_cast<const dtMeshHeader*>(data)->polyCount <= MostPolygonsInTile;
    if (!fits || dtStatusFailed(_polygons->addTile(data, polygons.size(), DT_TILE_FREE_DATA, 0, nullptr))) {
        // Detour takes over the data only when it accepts the tile.
        dtFree(data);
        throw InvalidOperationError(fmt::format("Navigation tile {}, {} is too intricate", tile.Column(), tile.Row()));
    }
}

}  // namespace Engine
