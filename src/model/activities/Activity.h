#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/activities/ActivityType.h"

namespace Borea {

/// A running build or upgrade. Its length comes from the configuration.
struct Activity {
    using Builder = RecordBuilder<Activity>;

    ActivityType Type = ActivityType::None;
    /// Of the thing being built or upgraded.
    std::string Id;
    DateTime StartedAt;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("type", &Activity::Type);
        field("id", &Activity::Id);
        field("startedAt", &Activity::StartedAt);
    }
};

}  // namespace Borea
