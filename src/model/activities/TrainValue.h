#pragma once

#include "model/collectables/RangeCollectable.h"
#include "model/common/Range.h"

namespace Borea {

/// The configured rules for a stretch of train rides.
struct TrainValue {
    /// The ride numbers that it applies to.
    Shared<Range> IterationIndexRange;
    List<Collectable> RequiredCollectables;
    List<RangeCollectable> ReceiveRangeCollectables;
    int TrainTimeSeconds = 0;
    /// What one advert takes off a running ride.
    int AdsSkipSeconds = 0;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("iterationIndexRange", &TrainValue::IterationIndexRange, RangeConverter{});
        field("requiredCollectables", &TrainValue::RequiredCollectables, CollectablesConverter{});
        field("receiveRangeCollectables", &TrainValue::ReceiveRangeCollectables, CollectablesRangeConverter{});
        field("trainTimeSeconds", &TrainValue::TrainTimeSeconds);
        field("adsSkipSeconds", &TrainValue::AdsSkipSeconds);
    }
};

}  // namespace Borea
