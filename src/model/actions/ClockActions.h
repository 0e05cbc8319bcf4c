#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace Borea {

/// The clock stands behind timers of the world that were started while it ran ahead; they start again at `Now`.
struct TimersRestarted {
    static constexpr std::string_view Type = "timersRestarted";
    DateTime Now;
};

}  // namespace Borea
