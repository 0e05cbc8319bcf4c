#include "objects/snow/SnowSurface.h"

#include "engine/render/recipes/Noise.h"

namespace Borea {

using namespace Base;
using Engine::Ramp;
using Engine::SmoothNoise;
using SnowGrid::Cells;
using SnowGrid::Side;

namespace {

constexpr Color GroundColor = Color::Rgb(0xE9F0FA);
constexpr Color CrestColor = Color::Rgb(0xFBFDFF);
constexpr Color HollowColor = Color::Rgb(0xE4ECFB);
constexpr Color FloorColor = Color::Rgb(0xC3D3F2);
constexpr Color WallFootColor = Color::Rgb(0x9FB6E8);

/// A trench has a packed floor just above the ground. Far from any wall it sinks away, and the ground shows.
constexpr float FloorHeight = 0.03f;
constexpr float SunkenFloorHeight = -0.03f;
/// In metres: how high ploughed snow piles up beside a trench, and how much its clods add or take.
constexpr float LipHeight = 0.2f;
constexpr float ClodHeight = 0.1f;
constexpr float LumpChance = 0.22f;
constexpr float SmallestLump = 0.3f;
/// In cells: how far a wall shades the floor and a trench raises its lip.
constexpr int SurroundingsRadius = 4;

/// How one vertex lies among those around it; each from 0 to 1.
struct Lie {
    float Snow;
    float Lip;
    /// How near a wall or whole snow is.
    float Shelter;
    float WallFoot;

    Lie(float pressed, float pressedAround)
        : Snow(Ramp(0.88f, 0.2f, pressed)),
          Lip(Snow * Ramp(0.06f, 0.34f, pressedAround)),
          Shelter(Ramp(1, 0.75f, pressedAround)),
          WallFoot(Ramp(1, 0.78f, pressed)) {}

    float Height(float depth, float clod) const {
        const float floor = Lerp(SunkenFloorHeight, FloorHeight, Shelter * 8);
        return Lerp(floor, depth, Snow) + Lip * (LipHeight + clod * ClodHeight);
    }

    Color Tint(float crest, float clod) const {
        const Color packed = Lerp(FloorColor, WallFootColor, WallFoot + clod * 0.2f);
        return Lerp(Lerp(GroundColor, packed, Ramp(0.06f, 1, Shelter)), Lerp(HollowColor, CrestColor, crest + Lip),
                    Snow);
    }
};

/// Cuts each cell along its more level diagonal, so that the edge of a trench has no teeth whichever way it runs.
std::vector<int> Triangulate(const SnowPatch& pressed) {
    std::vector<int> triangles;
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            const int near = row * Side + column;
            const int far = near + Side;
            const float rising = std::abs(pressed(column, row) - pressed(column + 1, row + 1));
            const float falling = std::abs(pressed(column, row + 1) - pressed(column + 1, row));
            if (rising <= falling) {
                triangles.insert(triangles.end(), {near, far, far + 1, near, far + 1, near + 1});
            } else {
                triangles.insert(triangles.end(), {near, far, near + 1, far, far + 1, near + 1});
            }
        }
    }
    return triangles;
}

}  // namespace

SnowPatch SnowPatch::Blurred(int radius) const {
    const auto width = static_cast<float>(2 * radius + 1);
    const int first = radius - Margin;
    const int last = Cells + Margin - radius;

    SnowPatch across, both;
    for (int row = -Margin; row <= Cells + Margin; ++row) {
        for (int step = -radius; step <= radius; ++step) {
            for (int column = first; column <= last; ++column) across(column, row) += (*this)(column + step, row);
        }
    }
    for (int row = first; row <= last; ++row) {
        for (int step = -radius; step <= radius; ++step) {
            for (int column = first; column <= last; ++column) both(column, row) += across(column, row + step);
        }
    }
    for (float& value : both._values) value /= width * width;
    return both;
}

SnowGrain::SnowGrain(Vector2 corner, float meanDepth) {
    Engine::Dice dice(Engine::MixSeed(RoundToInt(corner.X), RoundToInt(corner.Y)));
    for (int row = -1; row <= Cells + 1; ++row) {
        for (int column = -1; column <= Cells + 1; ++column) {
            const Vector2 at = corner + SnowGrid::PlaceOf(column, row);
            // Long swells, and ripples drawn out by the wind.
            const float swell = SmoothNoise(at.X / 2.6f, at.Y / 2.2f, 1);
            const float ripple = SmoothNoise((at.X + at.Y * 0.4f) / 1.7f, (at.Y - at.X * 0.4f) / 0.75f, 2);
            Depth(column, row) = meanDepth * (1 + 0.3f * swell + 0.11f * ripple);
            Crest(column, row) = Ramp(-0.9f, 0.5f, swell * 0.5f + ripple * 0.6f);
            Clods(column, row) = SmoothNoise((at.X + at.Y) / 0.62f, (at.Y - at.X) / 0.62f, 4);
            if (dice.Between(0, 1) < LumpChance) Lumps(column, row) = dice.Between(0.45f, 1.15f);
        }
    }
}

SnowSurface::SnowSurface(const SnowPatch& pressed, const SnowGrain& grain) {
    // The slight blur hides both the grid and the save's rounding of the heights.
    const SnowPatch smooth = pressed.Blurred(1);
    const SnowPatch around = smooth.Blurred(SurroundingsRadius);
    const auto lieAt = [&](int column, int row) { return Lie{smooth(column, row), around(column, row)}; };

    SnowPatch heights;
    for (int row = -1; row <= Cells + 1; ++row) {
        for (int column = -1; column <= Cells + 1; ++column) {
            heights(column, row) = lieAt(column, row).Height(grain.Depth(column, row), grain.Clods(column, row));
        }
    }

    for (int vertex = 0; vertex < SnowGrid::VertexCount; ++vertex) {
        const int column = vertex % Side;
        const int row = vertex / Side;
        const Vector2 place = SnowGrid::PlaceOf(column, row);
        const float fallEast = heights(column - 1, row) - heights(column + 1, row);
        const float fallNorth = heights(column, row - 1) - heights(column, row + 1);
        Positions[vertex] = {place.X, heights(column, row), place.Y};
        Normals[vertex] = Vector3{fallEast, 2 * SnowGrid::CellSize, fallNorth}.Normalized();

        const Lie lie = lieAt(column, row);
        Colors[vertex] = lie.Tint(grain.Crest(column, row), grain.Clods(column, row));
        const float lump = grain.Lumps(column, row) * Ramp(0.45f, 0.8f, lie.Lip);
        if (lump > SmallestLump && column < Cells && row < Cells) Lumps.push_back({Positions[vertex], lump});
    }
    Triangles = Triangulate(smooth);
}

}  // namespace Borea
