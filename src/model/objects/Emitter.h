#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/collectables/CollectableType.h"

namespace Borea {

/// Where a regrowing thing is in its cycle.
BOREA_ENUM(EmitterState, None, Prepare, Process, Receive);

/// A field that grows again after each harvest.
struct Emitter {
    using Builder = RecordBuilder<Emitter>;

    /// Of its building.
    std::string Id;
    EmitterState State = EmitterState::None;
    /// The tiles harvested in this cycle.
    List<std::string> Received;
    DateTime StartsAt;
    DateTime EndsAt;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Emitter::Id);
        field("state", &Emitter::State);
        field("received", &Emitter::Received);
        field("startsAt", &Emitter::StartsAt);
        field("endsAt", &Emitter::EndsAt);
    }
};

/// The configuration of one field.
struct EmitterValue {
    std::string Id;
    Borea::CollectableType CollectableType = CollectableType::None;
    /// What one tile gives.
    float AmountPerItem = 0;
    /// How long it grows.
    float ProcessingSeconds = 0;

    static void Fields(auto&& field) {
        field("id", &EmitterValue::Id);
        field("collectableType", &EmitterValue::CollectableType);
        field("amountPerItem", &EmitterValue::AmountPerItem);
        field("processingSeconds", &EmitterValue::ProcessingSeconds);
    }
};

}  // namespace Borea
