#pragma once

#include <span>
#include <vector>

#include "base/Math.h"

namespace Engine {

/// The picture of `width` by `height` pixels less the covers, as rectangles that do not overlap: bands from the
/// bottom up, each cut where a cover begins or ends. A pixel whose middle lies in no cover lies in exactly one of
/// them, and one whose middle lies in a cover in none, which is how a device fills the covers' triangles too.
std::vector<Base::Rect> Uncovered(std::span<const Base::Rect> covers, int width, int height);

}  // namespace Engine
