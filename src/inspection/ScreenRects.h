#pragma once

#include <optional>

#include "engine/ui/Geometry.h"

namespace Engine {

class Widget;

/// The rectangle on the screen, in pixels with y up, that a widget's rectangle covers, inside its masks; none when it
/// is not shown.
std::optional<Rect> ScreenRectOf(const Widget& widget);

}  // namespace Engine
