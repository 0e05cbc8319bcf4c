/*
 * Checks overlap, raycast and closest-point queries of ShapeMath on placed shapes whose answers
 * can be worked out by hand. Pairs of nearly equal cases bracket the exact distance of contact, so
 * a small error fails one of the two. Slope adds a mesh that is both moved and scaled, so that
 * placement is tested as well.
 */
#include "engine/physics/geometry/CollisionShape.h"

#include <gmock/gmock.h>

#include "engine/physics/Shapes.h"

namespace Engine::Shapes {
namespace {

// Scaling by 2 and lifting by 1 leaves the plane y = 1 + x / 2, so at x = 2 the surface is at
// height 2.
PlacedMesh Slope() {
    return {Terrain(8, [](float x, float) { return x / 2; }), {0, 1, 0}, {}, {2, 2, 2}};
}

TEST(CollisionShape, OverlapIsContactAndNotMeetingBounds) {
    // The turned box has a face 1 from its centre on the diagonal, and (1, 0, 1) is 1.414 away.
    // The gap is 0.414, so a radius of 0.40 misses and 0.43 touches, though both spheres reach
    // into the box's bounds.
    const PlacedBox diamond = Block({}, {2, 2, 2}, {0, 45, 0});
    const PlacedCapsule pole{{-5, 0, -5}, {5, 0, 5}, 0.1f};
    const struct {
        CollisionShape A, B;
        bool Overlap;
    } cases[] = {
        {diamond, PlacedCapsule::Sphere({1, 0, 1}, 0.40f), false},
        {diamond, PlacedCapsule::Sphere({1, 0, 1}, 0.43f), true},
        {diamond, PlacedCapsule::Sphere({}, 0.1f), true},
        {diamond, Block({1.25f, 0, 1.25f}, {1, 1, 1}), false},
        {diamond, Block({1.15f, 0, 1.15f}, {1, 1, 1}), true},
        {Block({}, {9, 1, 1}, {45, 0, 0}), Block({0, 1.45f, 0}, {1, 1, 9}, {0, 0, 45}), false},
        {Block({}, {9, 1, 1}, {45, 0, 0}), Block({0, 1.38f, 0}, {1, 1, 9}, {0, 0, 45}), true},
        {pole, Block({3, 0, 3}, {0.1f, 0.1f, 0.1f}), true},
        {pole, Trunk(3, 3.5f, 0.24f), false},
        {pole, Trunk(3, 3.5f, 0.26f), true},
        {Slope(), PlacedCapsule::Sphere({2, 3, 0}, 0.88f), false},
        {Slope(), PlacedCapsule::Sphere({2, 3, 0}, 0.91f), true},
        {Slope(), Block({2, 2.8f, 0}, {1, 1, 1}), false},
        {Slope(), Block({2, 2.7f, 0}, {1, 1, 1}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeMath::Overlap(c.A, c.B), c.Overlap) << "case " << &c - cases;
        // The answer must not depend on which shape comes first.
        EXPECT_EQ(ShapeMath::Overlap(c.B, c.A), c.Overlap) << "case " << &c - cases;
    }
}

TEST(CollisionShape, RaysEnterFromOutsideOnly) {
    const struct {
        CollisionShape Shape;
        Vector3 Origin, Direction;
        float Distance;
    } cases[] = {
        {Block({}, {2, 2, 2}, {0, 45, 0}), {-5, 0, 0}, Vector3::Right, 5 - std::sqrt(2.f)},
        {Block({}, {2, 2, 2}), {0, 0, 0}, Vector3::Right, -1},
        {Block({}, {2, 2, 2}), {5, 0, 0}, Vector3::Right, -1},
        {Block({}, {2, 2, 2}), {-50, 0, 0}, Vector3::Right, -1},
        {Trunk(0, 0, 1), {-5, 2, 0}, Vector3::Right, 4},
        {Trunk(0, 0, 1), {-5, 4.6f, 0}, Vector3::Right, 4.2f},
        {Trunk(0, 0, 1), {-5, 5.1f, 0}, Vector3::Right, -1},
        {Trunk(0, 0, 1), {0, 2, 0}, Vector3::Up, -1},
        {Slope(), {2, 9, 2}, -Vector3::Up, 7},
        {Slope(), {2, -3, 2}, Vector3::Up, -1},
    };
    for (const auto& c : cases) {
        // The range of 10 makes the box 49 away a miss. A miss is written as -1, as are a start
        // inside a solid and a ray that meets the slope from below.
        const auto hit = ShapeMath::Raycast(c.Shape, c.Origin, c.Direction, 10);
        EXPECT_NEAR(hit ? hit->Distance : -1, c.Distance, 1e-4) << "case " << &c - cases;
    }
}

TEST(CollisionShape, ClosestPointIsThePointItselfWhenInside) {
    const Vector3 inside{0.3f, 0.1f, -0.2f};
    EXPECT_EQ(ShapeMath::ClosestPoint(Block({}, {2, 2, 2}, {10, 20, 30}), inside), inside);
    EXPECT_EQ(ShapeMath::ClosestPoint(Trunk(0, 0, 1), inside), inside);
    EXPECT_LT(Distance(ShapeMath::ClosestPoint(Trunk(0, 0, 1), {3, 2, 0}), {1, 2, 0}), 1e-5);
    // The quarter turn lays the side of 4 along x, so the box ends at x = 2.
    EXPECT_LT(Distance(ShapeMath::ClosestPoint(Block({}, {2, 2, 4}, {0, 90, 0}), {9, 9, 0}), {2, 1, 0}), 1e-5);
    EXPECT_LT(Distance(ShapeMath::ClosestPoint(Slope(), {1, 4, 1}), {2, 2, 1}), 1e-5);
}

}  // namespace
}  // namespace Engine::Shapes
