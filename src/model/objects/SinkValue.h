#pragma once

#include <string>

#include "model/collectables/Collectable.h"
#include "model/common/UnlockedObject.h"

namespace Borea {

/// The configuration of one sink.
struct SinkValue {
    std::string UnlockedObjectsText;
    std::string Id;
    /// The quest after which the sink comes into play.
    std::string AfterQuestId;
    List<Collectable> RequiredValues;

    /// What completing the sink unlocks.
    List<UnlockedObject> UnlockedObjects() const { return UnlockedObject::ParseList(UnlockedObjectsText); }

    static void Fields(auto&& field) {
        field("unlockedObjects", &SinkValue::UnlockedObjectsText);
        field("id", &SinkValue::Id);
        field("afterQuestId", &SinkValue::AfterQuestId);
        field("requiredValues", &SinkValue::RequiredValues, CollectablesConverter{});
    }
};

}  // namespace Borea
