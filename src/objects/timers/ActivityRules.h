#pragma once

#include <string_view>

#include "model/activities/Activity.h"

namespace Borea {

struct World;

/// The first one of that type and id, or none.
Shared<Activity> FindActivity(const World& world, ActivityType type, std::string_view id);

/// False for none, and for one whose start lies ahead.
bool HasStarted(const Shared<Activity>& activity, DateTime now);

/// Whether skipping that many seconds ends a timer. Only whole seconds count as having passed.
bool SkipFinishes(DateTime startedAt, float durationSeconds, int skipSeconds, DateTime now);

/// The activity as if it had started that much earlier.
Shared<Activity> Skipped(const Shared<Activity>& activity, int skipSeconds);

}  // namespace Borea
