#pragma once

#include <optional>

#include "base/TimeSpan.h"
#include "model/Model.h"

namespace Tarnis {

/// How the store starts.
struct IStoreOptions {
    /// Waited before the products are registered with the platform.
    std::optional<TimeSpan> DebugDelay;
};

using Options = IStoreOptions;

}  // namespace Tarnis
