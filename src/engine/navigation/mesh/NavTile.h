#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/mesh/Footprint.h"
#include "engine/navigation/mesh/NavMeshSettings.h"

struct rcCompactHeightfield;

namespace Engine {

/// One square of a navigation mesh. Its ground is sampled once; its polygons are made anew for each set of obstacles.
class NavTile {
public:
    /// The cells along one side.
    static constexpr int Cells = 48;
    static constexpr float CellHeight = 0.025f;
    /// The greatest difference in height that a tile can hold.
    static constexpr float TallestGround = 8000 * CellHeight;

    /// `volume` is that of the whole mesh.
    NavTile(const NavMeshSettings& settings, const Bounds& volume, int column, int row);
    NavTile(NavTile&&) noexcept;
    ~NavTile();

    /// How far beyond its sides a tile looks, so that it agrees with its neighbours.
    static float Border(const NavMeshSettings& settings);

    int Column() const { return _column; }
    int Row() const { return _row; }

    void SampleGround(std::span<const CollisionShape* const> solids);

    /// Whether the polygons last made are for these obstacles.
    bool IsCarvedBy(const std::vector<Footprint>& obstacles) const;
    void Carve(std::vector<Footprint> obstacles);
    /// The polygons last made, as Detour reads them. Empty when nothing is walkable.
    const std::vector<unsigned char>& Polygons() const { return _carvings.front().Polygons; }

private:
    struct Carving {
        std::vector<Footprint> Obstacles;
        std::vector<unsigned char> Polygons;
    };

    std::vector<unsigned char> MakePolygons(std::span<const Footprint> obstacles);

    NavMeshSettings _settings;
    Bounds _volume;
    int _column, _row;
    std::unique_ptr<rcCompactHeightfield> _ground;
    /// Which samples of the ground are walkable without obstacles.
    std::vector<unsigned char> _openAreas;
    /// The latest first. Obstacles are switched back and forth in bulk, so earlier ones come again.
    std::deque<Carving> _carvings;
};

}  // namespace Engine
