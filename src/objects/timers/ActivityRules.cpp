/*
 * Looks up activities in the world and does the time arithmetic on their start, with the current
 * time passed in by the caller.
 */
#include "objects/timers/ActivityRules.h"

#include "base/Math.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"

namespace Borea {

Shared<Activity> FindActivity(const World& world, ActivityType type, std::string_view id) {
    return FirstOrDefault(world.Activities,
                          [&](const Shared<Activity>& each) { return each->Type == type && each->Id == id; });
}

bool HasStarted(const Shared<Activity>& activity, DateTime now) {
    return activity && activity->StartedAt <= now;
}

bool SkipFinishes(DateTime startedAt, float durationSeconds, int skipSeconds, DateTime now) {
    // Truncation drops a begun second: 9.9 s after the start counts as 9, so a skip of 50 does not
    // yet finish a 60 s timer.
    const int elapsed = TruncateToInt((now - startedAt).TotalSeconds());
    return durationSeconds <= static_cast<float>(skipSeconds) + static_cast<float>(elapsed);
}

Shared<Activity> Skipped(const Shared<Activity>& activity, int skipSeconds) {
    return With(activity, &Activity::StartedAt, activity->StartedAt.AddSeconds(-skipSeconds));
}

}  // namespace Borea
