#pragma once

#include <string>

#include "base/Math.h"

namespace Engine {

/// How a mesh is shaded over its vertex colours.
struct Shading {
    /// Multiplies the vertex colours. An alpha below 1 makes the mesh see-through, and it casts no shadow.
    Base::Color Tint;
    /// Light added to the whole mesh.
    Base::Color Emission = Base::Color::Black;
    /// From 0 to 1: how far the mesh is covered with rime, from the top down.
    float Frost = 0;
    /// From 0 to 1: how far the mesh ignores the light.
    float Glow = 0;
    bool IsWater = false;
    bool CastsShadow = true;
};

/// A named shading from the recipe files.
struct Material {
    std::string Name;
    Engine::Shading Shading;
};

}  // namespace Engine
