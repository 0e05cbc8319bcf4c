#pragma once

#include <optional>
#include <vector>

#include "engine/render/HeightField.h"
#include "engine/render/Model.h"

namespace Engine {

/// A sculpted and painted terrain before it is cut into meshes. The lists are indexed like the height field.
struct Ground {
    HeightField Field;
    /// Each grid point's x and z, pushed a little off the grid so that no rows show.
    std::vector<Base::Vector2> Places;
    std::vector<Base::Color> Colors;
    /// The height of the water's surface, where there is any.
    std::vector<std::optional<float>> WaterLevels;

    Base::Color Rock;
    Base::Color Shallows;
    Base::Color Depths;
};

/// Cuts the ground into square pieces: soft where it is gentle, bare faceted rock where it is steep, and water.
std::vector<Model::Piece> CutIntoPieces(const Ground& ground);

}  // namespace Engine
