/*
 * Checks the walker alone, without an engine, by stepping it through courses of placed solids.
 * Course keeps the solids and the position of the feet, and its Walk returns the move of each
 * step, so that tests can judge evenness and speed as well as the final place. Feet carry over
 * from one Walk to the next, which lets a test walk into a spot and then try to get out.
 */
#include "engine/physics/walking/Walker.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/physics/Shapes.h"

namespace Engine::Shapes {
namespace {

constexpr float Radius = WalkerBuild{}.Radius;
/// A step at five metres a second.
constexpr float Pace = 5.f / 60;

struct Course {
    std::vector<CollisionShape> Solids;
    Vector3 Feet;

    /// Returns how far each step went.
    std::vector<Vector3> Walk(Vector2 direction, int steps, float pace = Pace) {
        std::vector<const CollisionShape*> solids;
        for (const CollisionShape& solid : Solids) solids.push_back(&solid);
        const Vector2 motion = direction.Normalized() * pace;
        std::vector<Vector3> moves;
        for (int i = 0; i < steps; ++i) {
            // A new walker for each step, so nothing but the position is carried over. Survey has
            // to come first: it gives Move the solids within reach.
            Walker walker;
            walker.Survey({}, Walker::Reach({}, Feet, motion), solids);
            const Vector3 next = walker.Move(Feet, motion, 0.05f);
            // Stores the new position and subtracts the old one in a single step.
            moves.push_back(next - std::exchange(Feet, next));
        }
        return moves;
    }
};

TEST(Walker, SlidesEvenlyAlongAWallOfManyPiecesOverAFloorOfMany) {
    Course course;
    for (float x = -1; x < 12; ++x) {
        // The wall's face is one radius from the start, so the walker touches it from the first
        // step and only the x part of its motion is left. In 200 steps it passes ten seams.
        course.Solids.push_back(Block({x, 1, 0.5f + Radius}, {1, 2, 1}));
        course.Solids.push_back(Block({x, -0.5f, 0}, {1, 1, 4}));
    }
    for (const Vector3 move : course.Walk({0.6f, 0.8f}, 200)) {
        ASSERT_LT(Distance(move, {0.6f * Pace, 0, 0}), 1e-3);
    }
}

TEST(Walker, KeepsMostOfItsSpeedRoundTrunksAndCorners) {
    // The first trunk stands dead ahead and the second barely to the right, so the walker has to
    // find a way round with little or nothing to choose a side by.
    const CollisionShape obstacles[] = {Trunk(0, 2, 0.3f), Trunk(0.02f, 2, 0.6f), Trunk(-0.3f, 2, 0.1f),
                                        Block({1.1f, 1, 2}, {2, 2, 1}), Block({0, 1, 2}, {1, 2, 1}, {0, 45, 0})};
    for (const CollisionShape& obstacle : obstacles) {
        SCOPED_TRACE(&obstacle - obstacles);
        Course course{{Floor(), obstacle}};
        for (const Vector3 move : course.Walk({0, 1}, 60)) {
            ASSERT_GT(move.Magnitude(), 0.55f * Pace);
            ASSERT_LT(move.Magnitude(), 1.03f * Pace);
        }
        EXPECT_GT(course.Feet.Z, 3.5f);
    }
}

TEST(Walker, ComesToRestInDeadEndsAndCanLeaveThem) {
    const std::vector<CollisionShape> deadEnds[] = {
        {Block({0, 1, 2}, {9, 2, 0.02f})},
        {Block({-1, 1, 2}, {0.1f, 2, 9}, {0, 45, 0}), Block({1, 1, 2}, {0.1f, 2, 9}, {0, -45, 0})},
        {Block({-0.5f, 1, 2}, {0.1f, 2, 9}, {0, 10, 0}), Block({0.6f, 1, 2}, {0.1f, 2, 9}, {0, -12, 0})},
        {Trunk(-0.55f, 2, 0.3f), Trunk(0.7f, 2, 0.3f)},
        {Trunk(-0.2f, 2, 0.3f), Trunk(0.5f, 2, 0.3f)},
        {Block({0, 0.2f, 2}, {9, 0.4f, 1})},
        {PlacedCapsule{{-4, 0.3f, 2}, {4, 0.3f, 2}, 0.3f}},
    };
    for (const auto& solids : deadEnds) {
        SCOPED_TRACE(&solids - deadEnds);
        Course course{solids};
        course.Solids.push_back(Floor());
        // The first 100 steps, up to 8.3 m, are for getting there. Only then must the walker stand
        // still, without trembling between two walls.
        course.Walk({0, 1}, 100);
        for (const Vector3 move : course.Walk({0, 1}, 20)) ASSERT_LT(move.Magnitude(), 1e-3);
        // Steps of 20 m must not jump over a solid, not even the plate that is 2 cm thick.
        course.Walk({0, 1}, 3, 20);
        EXPECT_LT(course.Feet.Z, 3);
        EXPECT_NEAR(course.Feet.Y, 0, 1e-4);
        // Resting against the solids must not hold the walker back when it turns round.
        EXPECT_NEAR(course.Walk({0, -1}, 1)[0].Z, -Pace, 1e-3);
    }
}

TEST(Walker, FollowsHillsAtFullSpeedButNotCliffs) {
    const auto height = [](float x, float z) {
        // The last term steepens the ground by 2 per metre beyond x = 12. The 130 steps below end
        // near x = 10.4, before that cliff.
        return std::sin(x / 2) + std::cos(z / 3) - 1 + std::max(0.f, x - 12) * 2;
    };
    const PlacedMesh ground{Terrain(40, height)};
    Course course{{ground}};
    for (int i = 0; i < 130; ++i) {
        // Speed is measured on the level, so slopes must not slow the walker down.
        ASSERT_NEAR(course.Walk({1, 0.3f}, 1)[0].XZ().Magnitude(), Pace, 1e-4);
        ASSERT_LT(Distance(ShapeMath::ClosestPoint(ground, course.Feet), course.Feet), 1e-3);
    }
    course.Walk({1, 0}, 100);
    EXPECT_LT(course.Feet.X, 12.1f);
}

TEST(Walker, GlidesUpAndDownStairsAndFallsOffLedges) {
    Course course{{Floor()}};
    // Each stair is 0.2 higher than the one before and 0.3 deep, up to 1.6 at the top.
    for (float i = 1; i <= 8; ++i) course.Solids.push_back(Block({0, i * 0.1f, 1 + i * 0.3f}, {2, i * 0.2f, 0.3f}));
    for (const float way : {1.f, -1.f, 1.f}) {
        // 41 steps cover 3.42 m, which ends on the top stair, between 3.25 and 3.55.
        for (const Vector3 move : course.Walk({0, way}, 41)) {
            ASSERT_NEAR(move.Z, way * Pace, 1e-4);
            // A rise of 0.2 may not be taken at once: the limit is 0.1 per step, so the climb is
            // spread over several.
            ASSERT_LE(std::abs(move.Y), 1.2f * Pace);
        }
        EXPECT_NEAR(course.Feet.Y, way > 0 ? 1.6f : 0, 1e-4);
    }
    // Walks on over the edge of the top stair. The fall of 1.6 has to be spread over steps too.
    for (const Vector3 move : course.Walk({0, 1}, 30)) ASSERT_GT(move.Y, -0.2f);
    EXPECT_NEAR(course.Feet.Y, 0, 1e-4);
}

TEST(Walker, StopsWhereTheGroundEnds) {
    Course course{{Floor(4)}};
    course.Walk({0, 1}, 100);
    // The floor ends at z = 2, and the walker may stop up to a radius to either side of that.
    EXPECT_NEAR(course.Feet.Z, 2, Radius);
    course.Walk({0, -1}, 20);
    EXPECT_NEAR(course.Feet.Y, 0, 1e-4);
}

TEST(Walker, GetsOutOfWhatAppearsAroundIt) {
    for (const CollisionShape& solid : {CollisionShape{Block({0.3f, 1, 0}, {3, 2, 3})}, {Trunk(0, 0, 1)}}) {
        Course course{{Floor(), solid}};
        // The start lies inside the solid. The way out must come in small moves and not in one
        // leap.
        for (const Vector3 move : course.Walk({0, 1}, 40)) ASSERT_LT(move.Magnitude(), 0.2f);
        EXPECT_GT(course.Feet.Z, 2);
    }
}

TEST(Walker, NeverEntersOrSticksInAThicket) {
    std::mt19937 random{7};
    // Scales 32 random bits to the range from 0 to 1. The fixed seed lets a failure be repeated.
    const auto range = [&](float low, float high) { return Lerp(low, high, random() / 4294967296.f); };
    Course course;
    while (course.Solids.size() < 70) {
        const Vector3 at{range(-8, 8), 1, range(-8, 8)};
        // Keeps the start free. The block below is as far from the origin as the trunk, a quarter
        // turn away, so this one check serves both.
        if (at.XZ().Magnitude() < 1.8f) continue;
        course.Solids.push_back(Trunk(at.X, at.Z, range(0.1f, 0.6f)));
        course.Solids.push_back(Block({at.Z, 1, -at.X}, {range(0.05f, 2), 2, range(0.05f, 1)}, {0, range(0, 180), 0}));
    }
    for (int leg = 0; leg < 150; ++leg) {
        // Aims from where the walker stands at a random point of the thicket, so the legs keep
        // leading back into it.
        const Vector2 direction = Vector2{range(-8, 8), range(-8, 8)} - course.Feet.XZ();
        for (const Vector3 move : course.Walk(direction, 30)) {
            ASSERT_GT(Dot(move.XZ(), direction.Normalized()), -2e-3) << "pushed back on leg " << leg;
        }
        // A sphere 3 mm thinner than the walker lets it touch a solid but not enter it.
        const auto body = PlacedCapsule::Sphere(course.Feet + Vector3::Up, Radius - 0.003f);
        for (const CollisionShape& solid : course.Solids) ASSERT_FALSE(ShapeMath::Overlap(body, solid)) << leg;
    }
}

}  // namespace
}  // namespace Engine::Shapes
