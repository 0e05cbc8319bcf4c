/*
 * Builds navigation meshes from plain shapes, with no scene or frames, and checks the paths found
 * on them. Over makes a mesh of solids and obstacle footprints within a square volume around the
 * origin, and PathOf moves both ends to the nearest point of the mesh before it asks for a path.
 * The checks look at the status, the number of corners and how near the last corner comes to the
 * goal.
 */
#include "engine/navigation/mesh/Pathfinder.h"

#include <gmock/gmock.h>

#include "base/Errors.h"
#include "engine/physics/Shapes.h"

namespace Engine::Shapes {
namespace {

using enum NavMeshPathStatus;

Pathfinder Over(std::vector<CollisionShape> solids, float side = 60, std::vector<Footprint> obstacles = {}) {
    // The volume is centred, so a side of 60 ends at 30 in each direction.
    const Bounds volume = Bounds::Around({}, {side, 40, side});
    return Pathfinder{std::make_unique<TiledMesh>(NavMeshSettings{}, volume, solids, obstacles)};
}

NavMeshPath PathOf(Pathfinder& mesh, Vector3 from, Vector3 to) {
    // Both points need mesh near them; value() throws when there is none.
    return mesh.Path(mesh.Nearest(from).value(), mesh.Nearest(to).value());
}

TEST(Pathfinder, CrossesOpenGroundInAStraightLineAtGroundLevel) {
    Pathfinder mesh = Over({Floor()});
    for (const Vector3 to : {Vector3{27, 0, 9}, {-3, 0, 28}, {25, 0, 25}, {-26, 0, -26}}) {
        const NavMeshPath path = PathOf(mesh, {-26, 0, -21}, to);
        EXPECT_EQ(path.Status, PathComplete);
        // A straight way has only its start and its end as corners, and a path to where it starts
        // has just one.
        ASSERT_EQ(path.Corners.size(), 2);
        EXPECT_LT(Distance(path.Corners.back(), to), 0.005f);
    }
    EXPECT_EQ(PathOf(mesh, {1, 0, 1}, {1, 0, 1}).Corners.size(), 1);
    EXPECT_FALSE(mesh.Nearest({31, 0, 0}, 1)) << "the mesh ends with its volume";
}

TEST(Pathfinder, KeepsClearOfSolidsAndHasNoRoomsInsideThem) {
    Pathfinder mesh = Over({Floor(), Block({0, 2, 0}, {6, 4, 6}, {0, 30, 0}), Trunk(10, 10, 0.08f)});
    // The block's sides are 3 from its centre however it is turned, so a search of 2.9 stays
    // inside it. A top of the floor left under the block would be found here.
    EXPECT_FALSE(mesh.Nearest({0, 0, 0}, 2.9f));
    EXPECT_FALSE(mesh.Nearest({10, 0, 10}, 0.15f));
    EXPECT_TRUE(mesh.Nearest({10, 0, 10}, 0.8f));
    EXPECT_GT(PathOf(mesh, {-8, 0, 0}, {8, 0, 0}).Corners.size(), 2);

    const auto edge = mesh.ClosestEdge(mesh.Nearest({12, 0, 10}).value());
    EXPECT_LT(Distance(edge.value(), {10.5f, 0, 10}), 0.4f);
}

TEST(Pathfinder, PassesADoorwayOfAMetreAndAQuarterAtAnyAngle) {
    for (float degrees = 0; degrees < 90; degrees += 7.5f) {
        const auto at = [&](float x, float y, float z) {
            // Turns the whole layout and also shifts it by up to 0.825, so that the doorway does
            // not meet the mesh's tiles in the same place each time.
            return Quaternion::Euler({0, degrees, 0}) * Vector3{x, y, z} + Vector3::Right * degrees / 100;
        };
        // Each wall is 20 long with its centre 10.625 out, so it ends 0.625 from the middle and
        // the gap is 1.25. The far ends lie well outside the volume of side 10.
        const auto wall = [&](float side) { return Block(at(side * 10.625f, 1, 0), {20, 2, 0.4f}, {0, degrees, 0}); };
        Pathfinder mesh = Over({Floor(), wall(-1), wall(1)}, 10);
        EXPECT_EQ(PathOf(mesh, at(0, 0, -3), at(0, 0, 3)).Status, PathComplete) << degrees;
    }
}

TEST(Pathfinder, EndsAPartialPathAtTheNearestReachablePoint) {
    // At 80 long the wall outruns the volume of 60, so the far side cannot be reached.
    Pathfinder mesh = Over({Floor(), Block({0, 1, 0}, {1, 2, 80})});
    const NavMeshPath path = PathOf(mesh, {-20, 0, -20}, {5, 0, 17});
    EXPECT_EQ(path.Status, PathPartial);
    // The wall's face is at x -0.5, and the path stops a little short of it, level with the goal.
    EXPECT_LT(Distance(path.Corners.back(), {-0.9f, 0, 17}), 0.3f);
}

TEST(Pathfinder, FollowsHillsAndClimbsARampToAnUpperFloor) {
    const PlacedMesh hills{Terrain(60, [](float x, float z) { return std::sin(x / 4) + std::cos(z / 5); })};
    Pathfinder outdoors = Over({hills});
    for (float x = -25; x < 25; x += 1.7f) {
        const Vector3 ground = ShapeMath::ClosestPoint(hills, {x, 0, x * 0.6f});
        // The mesh has to follow the true surface to within 0.15.
        EXPECT_TRUE(outdoors.Nearest(ground, 0.15f)) << x;
    }
    EXPECT_EQ(PathOf(outdoors, {-25, 0, -25}, {25, 0, 25}).Status, PathComplete);

    Pathfinder indoors =
        Over({Floor(), Block({0, 2.9f, 9}, {8, 0.2f, 6}), Block({0, 1.4f, 3}, {2, 0.2f, 6.8f}, {-26.5f, 0, 0})});
    // The goal is straight above the start, so the two must be told apart by height, and the way
    // leads out to the foot of the ramp and back.
    const NavMeshPath upstairs = PathOf(indoors, {3, 0, 9}, {3, 3, 9});
    EXPECT_EQ(upstairs.Status, PathComplete);
    EXPECT_GT(upstairs.Corners.size(), 3);
}

TEST(Pathfinder, FindsTheWholeWayThroughALargeForest) {
    std::vector<Footprint> trees;
    for (int i = 0; i < 900; ++i) {
        // A grid of 30 by 30 trees, 3 apart, each shifted a little so that no straight lanes stay
        // open: tree 31 stands at x -42 + 0.6 and z -42 + 0.4.
        trees.push_back(Footprint::Of(Trunk(i % 30 * 3 - 45 + i * 7 % 5 * 0.3f, i / 30 * 3 - 45 + i % 3 * 0.4f, 0.4f)));
    }
    Pathfinder mesh = Over({Floor()}, 100, trees);
    // The footprint is flat, so its Y is the world's z. A search of 0.3 stays within the trunk's
    // radius of 0.4 and must find nothing.
    for (const Footprint& tree : trees) ASSERT_FALSE(mesh.Nearest({tree.Center.X, 0, tree.Center.Y}, 0.3f));

    const NavMeshPath path = PathOf(mesh, {-48, 0, -48}, {48, 0, 40});
    EXPECT_EQ(path.Status, PathComplete);
    float length = 0;
    for (size_t i = 1; i < path.Corners.size(); ++i) length += Distance(path.Corners[i - 1], path.Corners[i]);
    // A detour of at most a tenth shows that the path goes between the trees, not around the
    // forest.
    EXPECT_LT(length, 1.1f * Distance(path.Corners.front(), path.Corners.back()));
}

TEST(Pathfinder, RefusesAVastVolumeAndAcceptsAnEmptyOne) {
    EXPECT_THROW(Over({Floor()}, 5000), ArgumentError);
    // With no solids there is no ground: the mesh is built all the same, and a search finds
    // nothing.
    EXPECT_FALSE(Over({}).Nearest({}));
}

}  // namespace
}  // namespace Engine::Shapes
