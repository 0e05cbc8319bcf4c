#pragma once

#include <string>

#include "model/collectables/CollectableType.h"

namespace Borea {

BOREA_ENUM(BoosterType, None, Powerful, Speed);
BOREA_ENUM(MovementType, None, Walk, Run, Freezing, Shooting, Varada = 100, Boat = 200);

/// The rules of one booster.
struct BoosterValue {
    BoosterType Type{};
    /// The booster is enabled once this quest is completed.
    std::string AfterQuestId;
    /// Seconds.
    float Duration = 0;
    float Factor = 0;

    static void Fields(auto&& field) {
        field("type", &BoosterValue::Type);
        field("afterQuestId", &BoosterValue::AfterQuestId);
        field("duration", &BoosterValue::Duration);
        field("factor", &BoosterValue::Factor);
    }
};

/// A limit on how much of one kind the character carries.
struct CapacityValue {
    CollectableType Type{};
    bool Enabled = false;
    int MaxAmount = 0;
    /// With `RenderMultiplier`, how the boat's catch is shown and converted.
    int RenderAmount = 0;
    float RenderMultiplier = 0;

    static void Fields(auto&& field) {
        field("type", &CapacityValue::Type);
        field("enabled", &CapacityValue::Enabled);
        field("maxAmount", &CapacityValue::MaxAmount);
        field("renderAmount", &CapacityValue::RenderAmount);
        field("renderMultiplier", &CapacityValue::RenderMultiplier);
    }
};

/// The character's speed in one way of moving.
struct SpeedValue {
    MovementType Type{};
    float Value = 0;

    static void Fields(auto&& field) {
        field("type", &SpeedValue::Type);
        field("value", &SpeedValue::Value);
    }
};

/// Each look-up takes the first entry of the type. Without one it gives zero, false or no text, and a factor of 1.
/// Only Aquatic and Aufeis have capacities, whatever the list holds.
namespace PlayerExtensions {

std::string AfterQuestId(const List<BoosterValue>& boosters, BoosterType type);
float Duration(const List<BoosterValue>& boosters, BoosterType type);
float Factor(const List<BoosterValue>& boosters, BoosterType type);

bool Enabled(const List<CapacityValue>& capacities, CollectableType type);
int MaxAmount(const List<CapacityValue>& capacities, CollectableType type);
int RenderAmount(const List<CapacityValue>& capacities, CollectableType type);
float RenderMultiplier(const List<CapacityValue>& capacities, CollectableType type);

float Value(const List<SpeedValue>& speeds, MovementType type);

}  // namespace PlayerExtensions

}  // namespace Borea
