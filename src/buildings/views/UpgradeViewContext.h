#pragma once

#include <string>

#include "model/activities/ActivityType.h"

namespace Borea {

/// What an upgrade panel is about.
struct UpgradeViewContext {
    UpgradeType Type = UpgradeType::None;
    /// Of the building.
    std::string Id;
};

}  // namespace Borea
