#include "objects/snow/SnowSurface.h"

#include "engine/render/recipes/Noise.h"

namespace Borea {

using namespace Base;
using Engine::Ramp;
using SnowGrid::Cells;

namespace {

constexpr Color GroundColor = Color::Rgb(0xE9F0FA);
constexpr Color CrestColor = Color::Rgb(0xF8FBFF);
constexpr Color HollowColor = Color::Rgb(0xE2EBFA);
constexpr Color TrenchColor = Color::Rgb(0xA9BEE8);

/// A trench has a packed floor just above the ground. Far from any wall it sinks away, and the ground shows.
constexpr float FloorHeight = 0.03f;
constexpr float SunkenFloorHeight = -0.05f;
/// How high ploughed snow piles up beside a trench, in metres.
constexpr float LipHeight = 0.2f;
/// In cells: how far a wall shades the floor and a trench raises its lip.
constexpr int SurroundingsRadius = 4;

/// How one vertex lies among those around it; each from 0 to 1.
struct Lie {
    float Snow;
    float Lip;
    /// How near a wall or whole snow is.
    float Shelter;

    Lie(float pressed, float pressedAround)
        : Snow(Ramp(0.85f, 0.05f, pressed)),
          Lip(Snow * Ramp(0, 0.35f, pressedAround)),
          Shelter(Ramp(1, 0.7f, pressedAround)) {}

    float Height(float drift) const {
        return Lerp(Lerp(SunkenFloorHeight, FloorHeight, Shelter * 3), drift, Snow) + Lip * LipHeight;
    }

    Color Tint(float driftShare) const {
        const Color floor = Lerp(GroundColor, TrenchColor, Shelter);
        const Color top = Lerp(HollowColor, CrestColor, driftShare + Lip);
        return Lerp(floor, top, Snow);
    }
};

}  // namespace

std::vector<int> SnowGrid::Triangles() {
    std::vector<int> triangles;
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            const int near = row * Side + column;
            const int far = near + Side;
            triangles.insert(triangles.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    return triangles;
}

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

SnowSurface::SnowSurface(const SnowPatch& pressed, const SnowPatch& drifts) {
    // The slight blur hides both the grid and the save's rounding of the heights.
    const SnowPatch smooth = pressed.Blurred(1);
    const SnowPatch around = smooth.Blurred(SurroundingsRadius);
    const SnowPatch meanDrift = drifts.Blurred(SurroundingsRadius);
    const auto lieAt = [&](int column, int row) { return Lie{smooth(column, row), around(column, row)}; };

    SnowPatch heights;
    for (int row = -1; row <= Cells + 1; ++row) {
        for (int column = -1; column <= Cells + 1; ++column) {
            heights(column, row) = lieAt(column, row).Height(drifts(column, row));
        }
    }

    for (int vertex = 0; vertex < SnowGrid::VertexCount; ++vertex) {
        const int column = vertex % SnowGrid::Side;
        const int row = vertex / SnowGrid::Side;
        const Vector2 place = SnowGrid::PlaceOf(column, row);
        Positions[vertex] = {place.X, heights(column, row), place.Y};
        Normals[vertex] = Vector3{heights(column - 1, row) - heights(column + 1, row), 2 * SnowGrid::CellSize,
                                  heights(column, row - 1) - heights(column, row + 1)}
                              .Normalized();
        Colors[vertex] = lieAt(column, row).Tint(Ramp(-0.08f, 0.06f, drifts(column, row) - meanDrift(column, row)));
    }
}

SnowPatch SnowSurface::Drifts(Vector2 corner, float depth) {
    SnowPatch drifts;
    for (int row = -SnowPatch::Margin; row <= Cells + SnowPatch::Margin; ++row) {
        for (int column = -SnowPatch::Margin; column <= Cells + SnowPatch::Margin; ++column) {
            const Vector2 at = corner + SnowGrid::PlaceOf(column, row);
            // Long swells, and ripples drawn out by the wind.
            const float swell = Engine::SmoothNoise(at.X / 2.6f, at.Y / 2.2f, 1);
            const float ripple = Engine::SmoothNoise((at.X + at.Y * 0.4f) / 1.6f, (at.Y - at.X * 0.4f) / 0.7f, 2);
            drifts(column, row) = depth * (1 + 0.26f * swell + 0.08f * ripple);
        }
    }
    return drifts;
}

}  // namespace Borea
