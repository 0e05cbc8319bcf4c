#pragma once

#include "base/Enum.h"

namespace Engine {

/// How progress runs over time. `In` starts gently, `Out` ends gently; back, elastic and bounce overshoot or rebound.
BOREA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// The progress at a time from 0 to 1. It is exactly 0 and 1 at the ends and beyond them.
float Eased(Ease ease, float time);

}  // namespace Engine
