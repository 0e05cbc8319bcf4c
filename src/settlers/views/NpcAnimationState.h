#pragma once

#include "model/Model.h"

namespace Borea {

/// What a settler is seen to do. `Locking` is the look of one in a cage.
BOREA_ENUM(NpcAnimationState, None, Freezing, Warming, Working, Moving, Locking);

}  // namespace Borea
