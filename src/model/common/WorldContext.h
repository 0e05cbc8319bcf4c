#pragma once

#include "model/common/Kinds.h"

namespace Borea {

/// What the core scene is opened with.
struct WorldContext {
    WorldType Type = WorldType::Default;
    /// The locality to show.
    LocalityType Current = LocalityType::Home;
    /// Where the player came from.
    LocalityType Previous = LocalityType::None;
    /// The expedition level.
    int Level = 0;

    static constexpr WorldContext Default() { return {}; }
};

}  // namespace Borea
