#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/geometry/CollisionShape.h"
#include "engine/physics/walking/WalkerBuild.h"
#include "engine/physics/walking/WallSlider.h"

namespace Engine {

/// Moves a body among solid shapes: it slides along walls, and follows slopes and stairs.
///
/// The two are solved apart. Walls are cut to the band between step height and head and seen from above, so floors
/// and their seams cannot hold the walker back. The height then comes from the floors alone.
class Walker {
public:
    /// All that a move can touch lies in this region.
    static Bounds Reach(const WalkerBuild& build, Vector3 feet, Vector2 motion);

    /// Takes in the solids of the region that `Reach` gave.
    void Survey(const WalkerBuild& build, const Bounds& region, std::span<const CollisionShape* const> solids);

    /// Where the feet are after a motion in x and z, with a fall of at most `maxFall` when they leave the ground.
    Vector3 Move(Vector3 feet, Vector2 motion, float maxFall);

    /// Whether the last move ended above the ground.
    bool IsFalling() const { return _isFalling; }

    /// Ground further below than this is not seen. A walker that has ground never steps to where there is none.
    static constexpr float DeepestDrop = 30;

private:
    struct Surface {
        Engine::Face Face;
        Vector3 Normal;
    };

    bool IsFloor(const Surface& surface) const { return surface.Normal.Y >= _floorNormalY; }
    void CutWalls(float feetHeight);
    void CutWall(const Surface& surface, float bottom, float top);
    void CutWall(const PlacedCapsule& capsule, float bottom, float top);
    std::optional<float> GroundHeight(Vector3 feet) const;
    std::optional<float> SupportHeight(const Surface& surface, Vector3 feet) const;

    WalkerBuild _build;
    float _floorNormalY = 0;
    /// The rise for each metre of the steepest floor.
    float _gradient = 0;
    bool _isFalling = false;
    std::vector<Surface> _surfaces;
    std::vector<PlacedCapsule> _capsules;
    WallSlider _walls;
};

}  // namespace Engine
