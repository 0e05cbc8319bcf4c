#pragma once

#include <cstdint>

#include "base/Observable.h"
#include "model/Model.h"

namespace Borea {

/// The one-second tick that the whole game shares.
class IActivityTimerService {
public:
    virtual ~IActivityTimerService() = default;

    /// The timer's running count, once a second while the application has the focus. Missed ticks are not made up.
    virtual Observable<std::int64_t> TickListener() const = 0;
};

}  // namespace Borea
