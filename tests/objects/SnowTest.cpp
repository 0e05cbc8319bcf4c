/*
 * Presses a field of snow with the shovel, with colliders and with cleaners, and reads the result
 * back from the tiles' vertices. Heights run from 0 for untouched snow down to -1 for snow pressed
 * flat. Changes show in the tiles first and reach the obstacle's record a moment later, so the
 * tests wait before they compare records or restart. The last test needs no game and compares two
 * computed surfaces directly.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "objects/Yard.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "objects/snow/ObstacleTileBehaviour.h"
#include "support/Shots.h"

namespace Borea {
namespace {

// The disc of radius 2 around the start is kept free of snow, and the shovel at z -1.5 lies within
// it. The two cleaners have different types, so that a record's type decides which of them clears
// its box.
const Yard Drift{.Nodes = R"([
        {"name": "Snow", "ObstacleBehaviour": {"id": "snow", "area": {"size": [24, 16]}, "avoid": [{"radius": 2}], "cleaners": ["Door", "Well"]}},
        {"name": "Door", "position": [6, 0, 5], "BoxCollider": {"trigger": true, "size": 2}, "ObstacleCleanerBehaviour": {"type": "Base", "colliders": ["."]}},
        {"name": "Well", "position": [-6, 0, 5], "BoxCollider": {"trigger": true, "size": 2}, "ObstacleCleanerBehaviour": {"type": "Avalanche", "colliders": ["."]}},
        {"name": "Pickups", "CollectBehaviour": {"tools": {"Shovel": "Spot"}}, "children": [
            {"name": "Spot", "position": [0, 0, -1.5], "children": [{"template": "Pickups/Shovel"}]}]}])",
                 .Fields = R"({"obstacles": ["Snow"], "others": ["Pickups"]})"};

/// Of the vertex at that place.
float HeightAt(float x, float z) {
    // Turns the place into cells from the tile's corner and takes the nearest vertex, stored row
    // by row along z. A place on a shared edge belongs to the tile that starts there. Rounding may
    // still reach index Cells, the last vertex of a row.
    for (const auto& tile : Only<ObstacleBehaviour>()->Tiles()) {
        const Vector3 cell = (Vector3{x, 0, z} - tile->Owner().Position()) / SnowGrid::CellSize;
        if (cell.X < 0 || cell.X >= SnowGrid::Cells || cell.Z < 0 || cell.Z >= SnowGrid::Cells) continue;
        return tile->Points()[RoundToInt(cell.Z) * SnowGrid::Side + RoundToInt(cell.X)];
    }
    throw Error("there is no snow there");
}

// A box one unit wide and deep, centred on the position, so it covers half a unit to each side.
Ref<Collider> PostAt(Vector3 position) {
    const auto post = SceneObject::Create("Post")->AddComponent<BoxCollider>();
    post->SetTrigger(true);
    post->SetSize({1, 4, 1});
    post->Owner().SetPosition(position);
    return post;
}

Shared<Obstacle> Stored(const Game& game) {
    return game.State()->Obstacles[0];
}

TEST(Snow, TheShovelLeavesATrenchThatIsSaved) {
    Game game{Drift};
    game.WalkTo("shovel");
    game.WaitUntil([&] { return !game.FindInWorld("shovel"); }, 2);
    game.WalkTo({9, 0, -1.5f});
    game.Wait(0.3);
    // This point is one unit beside the middle of the path, on the trench's slope, where the
    // height is neither 0 nor -1.
    const float wall = HeightAt(6, -0.5f);
    for (float x = 3; x < 9; x += 0.25f) EXPECT_LT(HeightAt(x, -1.5f), -0.9f) << x;
    EXPECT_EQ(HeightAt(6, 1), 0);

    game.Restart();
    EXPECT_FALSE(game.FindInWorld("shovel"));
    // Heights are saved to one decimal, so -0.94 comes back as -0.9. That is why the limit is
    // inclusive here and strict before the restart.
    EXPECT_LE(HeightAt(6, -1.5f), -0.9f);
    EXPECT_FLOAT_EQ(HeightAt(6, -0.5f), std::round(wall * 10) / 10);
}

TEST(Snow, PressingFadesWithDistanceAndIsStoredOnce) {
    Game game{Drift};
    const auto snow = Only<ObstacleBehaviour>();
    const auto post = PostAt({7.5f, 0, -4});
    std::vector<Vector3> left;
    // True while there is still snow under the collider to press; the same question must give
    // false once it is flat.
    EXPECT_TRUE(snow->TryIntersected(post, left));

    const auto before = Stored(game);
    // A duration of 0 presses at once. The box ends at x 8: half a unit beyond it the snow sinks
    // by two thirds, and a whole unit beyond it stays untouched.
    snow->SetVertices(post, 0);
    EXPECT_EQ(HeightAt(7.5f, -4), -1);
    EXPECT_NEAR(HeightAt(8.5f, -4), -2.f / 3, 1e-4) << "in the next tile";
    EXPECT_EQ(HeightAt(9, -4), 0);
    EXPECT_FALSE(snow->TryIntersected(post, left));
    // The tiles have changed but the record has not; it follows within the next 0.15 seconds.
    EXPECT_EQ(Stored(game), before);

    game.Wait(0.15);
    const auto pressed = Stored(game);
    EXPECT_NE(pressed, before);
    // Pressing snow that is already flat must not produce a new record.
    snow->SetVertices(post, 0);
    game.Wait(0.15);
    EXPECT_EQ(Stored(game), pressed);

    // With a duration the snow sinks gradually: after 0.1 of the 0.5 seconds it is still above
    // -0.6, and later it is all but flat.
    snow->SetVertices(PostAt({-6, 0, -4}), 0.5f);
    game.Wait(0.1);
    EXPECT_GT(HeightAt(-6, -4), -0.6f);
    game.Wait(1);
    EXPECT_LT(HeightAt(-6, -4), -0.99f);
}

TEST(Snow, FollowsTheTypeAndTheCleanFlagOfItsRecord) {
    Game game{Drift};
    game.RestartWith([](World::Builder& world) {
        // The id names the tile whose corner is at (4, -4). Only its first vertex has a stored
        // height, and the rest count as 0.
        const auto stump = Share(ObstacleIndex{.Id = "x1z-1", .Points = {-0.5f}});
        world.Obstacles = {
            Share(Obstacle{.Id = "snow", .Clean = true, .Type = ObstacleType::Base, .Indices = {stump}})};
    });
    EXPECT_EQ(HeightAt(4, -4), -0.5f);
    EXPECT_EQ(HeightAt(5, -3), 0) << "beyond the end of the stored heights";
    // The type Base clears the box of the Door, and the Well, which is of the type Avalanche,
    // keeps its snow.
    EXPECT_EQ(HeightAt(6, 5), -1);
    EXPECT_EQ(HeightAt(-6, 5), 0);
    // The flag is used up by the cleaning, so the next start does not clean again.
    EXPECT_FALSE(Stored(game)->Clean);

    game.Store().Dispatch(ObstacleUpdated{With(Stored(game), &Obstacle::Type, ObstacleType::Complete)});
    EXPECT_FALSE(Only<ObstacleBehaviour>()->Owner().ActiveSelf());

    // The stored type returns to Base at once, yet the cleaning has followed Avalanche: after the
    // restart the Well is clear and the Door is under snow again.
    game.Store().Dispatch(ObstacleUpdated{With(Stored(game), &Obstacle::Type, ObstacleType::Avalanche)});
    EXPECT_EQ(Stored(game)->Type, ObstacleType::Base);
    game.Restart();
    EXPECT_EQ(HeightAt(6, 5), 0);
    EXPECT_EQ(HeightAt(-6, 5), -1);
}

TEST(Snow, OnlyTilesWithSteepSnowCastAShadow) {
    Game game{Drift};
    // Finds the tile by its corner, with the far edges excluded, so a place on a shared edge
    // belongs to one tile only.
    const auto castsAt = [](float x, float z) {
        for (const auto& tile : Only<ObstacleBehaviour>()->Tiles()) {
            const Vector3 corner = tile->Owner().Position();
            if (x < corner.X || x >= corner.X + SnowGrid::TileSize) continue;
            if (z < corner.Z || z >= corner.Z + SnowGrid::TileSize) continue;
            return tile->Owner().GetComponent<MeshRenderer>()->CastsShadow();
        }
        throw Error("there is no snow there");
    };
    game.Wait(0.1);
    EXPECT_FALSE(castsAt(6, -2)) << "whole snow between drifts";
    EXPECT_TRUE(castsAt(6, 6)) << "the lip around the door";
    EXPECT_TRUE(castsAt(10, -10)) << "the edge of the field";

    game.WalkTo("shovel");
    game.WaitUntil([&] { return !game.FindInWorld("shovel"); }, 2);
    // The path along z -1.5 cuts through the tile that cast no shadow before.
    game.WalkTo({9, 0, -1.5f});
    game.Wait(0.3);
    EXPECT_TRUE(castsAt(6, -2)) << "the walls of the trench";
    KeepShot(game, "snow-trench.png");
}

TEST(Snow, NeighbouringTilesAgreeAlongTheirEdge) {
    const auto surfaceAt = [](int firstColumn) {
        SnowPatch pressed;
        for (int row = -SnowPatch::Margin; row <= SnowGrid::Cells + SnowPatch::Margin; ++row) {
            for (int column = -SnowPatch::Margin; column <= SnowGrid::Cells + SnowPatch::Margin; ++column) {
                // The pattern depends on the column of the whole field, so both tiles see the same
                // slanting band where they overlap. The margin gives each tile the pressed snow
                // beyond its own edge.
                pressed(column, row) = std::abs(firstColumn + column - 2 * row) < 5 ? 1 : 0;
            }
        }
        return SnowSurface{pressed, SnowGrain{SnowGrid::PlaceOf(firstColumn, 0), 0.5f}};
    };
    const SnowSurface west = surfaceAt(0), east = surfaceAt(SnowGrid::Cells);
    // Each step is one row: the last vertex of the western tile and the first of the eastern one
    // are the same place. They are compared exactly, since even a small difference in height,
    // normal or colour would leave a seam.
    for (int start = 0; start < SnowGrid::VertexCount; start += SnowGrid::Side) {
        const int end = start + SnowGrid::Cells;
        EXPECT_EQ(west.Positions[end].Y, east.Positions[start].Y);
        EXPECT_EQ(west.Normals[end], east.Normals[start]);
        EXPECT_EQ(west.Colors[end], east.Colors[start]);
    }
}

}  // namespace
}  // namespace Borea
