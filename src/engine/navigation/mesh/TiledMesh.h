#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/mesh/NavTile.h"

class dtNavMesh;

namespace Engine {

/// The walkable ground inside a box, as a grid of tiles that obstacles carve one by one.
class TiledMesh {
public:
    /// Throws an `ArgumentError` for settings that make no sense or a volume that is too large.
    TiledMesh(const NavMeshSettings& settings, const Bounds& volume, std::span<const CollisionShape> solids,
              std::span<const Footprint> obstacles);
    ~TiledMesh();

    /// Makes these the obstacles, rebuilding the tiles for which that is a change. Tells whether there were any.
    bool Carve(std::span<const Footprint> obstacles);

    const dtNavMesh& Polygons() const { return *_polygons; }
    const Bounds& Volume() const { return _volume; }

private:
    void CreateTiles();
    void SampleGround(std::span<const CollisionShape> solids);
    void Install(const NavTile& tile);
    template <class Visit>
    void ForEachTileIndex(const Bounds& bounds, Visit visit) const;
    float TileSize() const { return NavTile::Cells * _settings.CellSize; }

    NavMeshSettings _settings;
    Bounds _volume;
    int _columns = 0, _rows = 0;
    std::vector<NavTile> _tiles;
    std::unique_ptr<dtNavMesh> _polygons;
};

}  // namespace Engine
