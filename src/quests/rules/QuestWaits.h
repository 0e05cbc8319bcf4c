#pragma once

#include <optional>
#include <string>

#include "model/activities/Activity.h"
#include "model/activities/TraderValue.h"
#include "model/quests/JournalQuery.h"

namespace Borea {

/// The timed activity that fulfils a quest.
struct AwaitedActivity {
    ActivityType Type = ActivityType::None;
    /// Empty when any activity of the type will do.
    std::string Id;
    float Seconds = 0;

    bool Matches(const Activity& activity) const { return activity.Type == Type && (Id.empty() || activity.Id == Id); }
};

/// None when the active quest waits for no activity, or for one that takes no time.
std::optional<AwaitedActivity> FindAwaitedActivity(const JournalQuery& query, const ParamsWrapper& params);

/// The trader's offer that fulfils the active quest, or none.
Shared<TraderValue> FindAwaitedTrade(const JournalQuery& query, const ParamsWrapper& params);

}  // namespace Borea
