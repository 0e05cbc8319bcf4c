#pragma once

#include "base/Math.h"
#include "engine/scene/IAnimatable.h"

namespace Engine {

/// The channel that clips call "r", "g", "b" or "alpha"; empty for any other name.
inline AnimatedProperty ColorProperty(Base::Color& color, std::string_view name) {
    if (name == "r") return AnimatedProperty::Of(color.R);
    if (name == "g") return AnimatedProperty::Of(color.G);
    if (name == "b") return AnimatedProperty::Of(color.B);
    return name == "alpha" ? AnimatedProperty::Of(color.A) : AnimatedProperty{};
}

}  // namespace Engine
