#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/collectables/Collectable.h"

namespace Borea {

/// A ride that is under way or waiting to be collected.
struct TrainRideItem {
    using Builder = RecordBuilder<TrainRideItem>;

    /// Drawn when the ride started.
    List<Collectable> CollectableToReceive;
    DateTime StartedAt;
    std::string Id;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("collectableToReceive", &TrainRideItem::CollectableToReceive);
        field("startedAt", &TrainRideItem::StartedAt);
        field("id", &TrainRideItem::Id);
    }
};

/// The saved state of the train.
struct Train {
    using Builder = RecordBuilder<Train>;

    int CurrentRideIndex = 0;
    Shared<TrainRideItem> TrainRide;

    static void Fields(auto&& field) {
        field("currentRideIndex", &Train::CurrentRideIndex);
        field("trainRideItems", &Train::TrainRide);
    }
};

}  // namespace Borea
