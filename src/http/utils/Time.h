#pragma once

#include <cstdint>
#include <cstdlib>

#include "base/DateTime.h"

namespace Pluvo::Time {

/// Milliseconds since 1970 by the runtime's clock.
inline std::int64_t UnixTime() {
    return Base::DateTime::UtcNow().ToUnixMilliseconds();
}

/// The distance from now in milliseconds, so a clock that was set back ages things as one set forward does.
inline std::int64_t Since(std::int64_t unixTime) {
    return std::abs(UnixTime() - unixTime);
}

}  // namespace Pluvo::Time
