#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "base/Math.h"
#include "engine/render/DrawList.h"

// What the files of the mesh pass share: each of them does one of its jobs.
namespace Engine::MeshPassParts {

constexpr size_t MaxLights = 6;
static_assert(MaxLights <= 8, "a set of lamps has a bit for each");
/// A draw call costs the drawing thread of a software device about as much as one lamp's light on this many vertices.
constexpr double LampVerticesPerDraw = 1500;

/// The top three rows of a matrix, as the shaders take them.
inline std::array<float, 12> RowsOf(const Base::Matrix4& matrix) {
    std::array<float, 12> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = matrix.M[i % 4 * 4 + i / 4];
    return rows;
}

/// Entries with the same key can be instances of one draw, unless they are posed.
inline auto BatchKey(const DrawList::MeshEntry& entry) {
    return std::tuple(entry.Shading.IsWater, entry.JointCount, entry.Mesh, entry.IsMirrored);
}

}  // namespace Engine::MeshPassParts
