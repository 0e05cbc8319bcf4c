#pragma once

#include <string_view>

#include "engine/render/recipes/Solid.h"

namespace Engine {

class Arguments;
class Dice;

/// One of the shapes that recipes are made of, such as `box` or `lathe`.
struct Shape {
    std::string_view Verb;
    Solid (*Build)(Arguments& arguments, Dice& dice);
    /// Whether it is shaded smoothly unless the recipe says otherwise.
    bool IsSoft = false;
};

const Shape* FindShape(std::string_view verb);

}  // namespace Engine
