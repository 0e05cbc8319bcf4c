#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/ui/Sprite.h"
#include "model/activities/ActivityType.h"
#include "model/collectables/CollectableType.h"

namespace Borea {

/// What an `ActivityView` counts down to.
struct ActivityContext {
    /// A construction or an upgrade.
    ActivityContext(Borea::ActivityType type, std::string activityId, int level, bool claimed, TimeSpan duration,
                    DateTime endsAt)
        : Level(level),
          Claimed(claimed),
          Duration(duration),
          EndsAt(endsAt),
          ActivityType(type),
          ActivityId(std::move(activityId)) {}

    /// Something that grows back.
    ActivityContext(Borea::CollectableType type, TimeSpan duration, DateTime endsAt)
        : Duration(duration), EndsAt(endsAt), CollectableType(type) {}

    ActivityContext(Engine::Sprite customSprite, TimeSpan duration, DateTime endsAt)
        : Duration(duration), EndsAt(endsAt), CustomSprite(std::move(customSprite)) {}

    /// The level that an upgrade leads to, or that of the building under construction.
    int Level = 0;

    /// Whether the player must claim it when the time is up; otherwise the view does.
    bool Claimed = false;

    TimeSpan Duration;
    DateTime EndsAt;
    std::optional<Borea::ActivityType> ActivityType;
    std::string ActivityId;
    std::optional<Borea::CollectableType> CollectableType;
    Engine::Sprite CustomSprite;
};

}  // namespace Borea
