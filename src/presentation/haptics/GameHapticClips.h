#pragma once

#include "framework/haptics/HapticClips.h"

// The game's own vibrations: `Haptic().Accumulate(Share(CollectClip{"collect-default", 0}))`.
namespace Borea {

/// A flying collectable has landed: "collect-default".
struct CollectClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// Dynamite has gone off: "explode-default".
struct ExplodeClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// An enemy is hit: "hit-default".
struct HitClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// A hole has been dug out: "hole-dug-default".
struct HoleDugClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// A hurdle is hit, or digging begins: "hurdle-hit-default".
struct HurdleHitClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// The shovel is pushing snow: "shove-default".
struct ShoveClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// Goods have landed in a sink or a net: "sink-default".
struct SinkClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

/// Whether the clip is of one of these classes, or derives from one.
template <class... Clips>
bool IsClipOf(const IHapticClip& clip) {
    return (dynamic_cast<const Clips*>(&clip) || ...);
}

}  // namespace Borea
