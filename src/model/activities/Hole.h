/*
 * Describes dig holes: `Hole` keeps the progress of one, `HoleValue` the settings of a kind, and
 * their `Fields` name the stored keys.
 */
#pragma once

#include <string>

#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"

namespace Borea {

/// A dig hole.
struct Hole {
    using Builder = RecordBuilder<Hole>;

    std::string Id;
    bool Completed = false;

    static void Fields(auto&& field) {
        field("id", &Hole::Id);
        field("completed", &Hole::Completed);
    }
};

/// The configuration of one kind of dig hole.
struct HoleValue {
    std::string Type;
    // Stored under "rewardCollectable", not the member's name, and read through its own converter.
    Shared<Collectable> Reward;
    Borea::ToolType ToolType = ToolType::None;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("type", &HoleValue::Type);
        field("rewardCollectable", &HoleValue::Reward, CollectableConverter{});
        field("toolType", &HoleValue::ToolType);
    }
};

}  // namespace Borea
