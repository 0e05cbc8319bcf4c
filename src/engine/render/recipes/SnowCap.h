#pragma once

#include "engine/render/recipes/Solid.h"

namespace Engine {

class Dice;

/// A rounded blanket of snow over the faces that look up.
Solid SnowCapOf(const Solid& solid, float thickness, Base::Color color, Dice& dice);

}  // namespace Engine
