#pragma once

#include "base/DateTime.h"
#include "model/character/CharacterValues.h"

namespace Borea {

/// The state of one booster. Only the first entry of a type counts.
struct BoosterIndex {
    using Builder = RecordBuilder<BoosterIndex>;

    BoosterType Type{};
    /// Whether the booster is available.
    bool Enabled = false;
    /// Whether it is running, until `EndsAt`.
    bool Active = false;
    DateTime EndsAt;

    static void Fields(auto&& field) {
        field("type", &BoosterIndex::Type);
        field("enabled", &BoosterIndex::Enabled);
        field("active", &BoosterIndex::Active);
        field("endDateTime", &BoosterIndex::EndsAt);
    }
};

/// The only booster of old saves.
struct PowerfulPickaxeIndex : BoosterIndex {};

}  // namespace Borea
