#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/activities/ActivityType.h"
#include "model/buildings/BuildingType.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"
#include "model/enemies/Enemy.h"

namespace Borea {

struct World;

/// What a quest's target text names.
BOREA_ENUM(TargetValueType, None, Building, Collectable, Level, Hurdle, Tool, Npc, Enemy, Sink, Sign, Locality,
           Transport, Expedition);

/// A typed form of a quest's goal or progress. `Increase` and `Decrease` give a new value, never below zero.
template <class T>
concept IQuestValue = requires(const T& value) {
    { value.AsAmount() } -> std::same_as<int>;
    { value.AsString() } -> std::same_as<std::string>;
    { value.Increase(1) } -> std::same_as<T>;
    { value.Decrease(1) } -> std::same_as<T>;
};

/// The arithmetic of the kinds that count something; they supply `AsAmount` and `WithAmount`.
template <class Kind>
struct CountedQuestValue {
    Kind Increase(int amount) const { return Self().WithAmount(Self().AsAmount() + amount); }
    Kind Decrease(int amount) const { return Self().WithAmount(std::max(Self().AsAmount() - amount, 0)); }

private:
    const Kind& Self() const { return static_cast<const Kind&>(*this); }
};

/// The arithmetic of the kinds that only name something.
template <class Kind>
struct UncountedQuestValue {
    int AsAmount() const { return 0; }
    Kind Increase(int /*amount*/) const { return static_cast<const Kind&>(*this); }
    Kind Decrease(int /*amount*/) const { return static_cast<const Kind&>(*this); }
};

/// A free id, such as a sink's or a trigger's.
struct CustomQuestValue : UncountedQuestValue<CustomQuestValue> {
    std::string Value;

    std::string AsString() const { return Value; }
};

/// "5".
struct NumberQuestValue : CountedQuestValue<NumberQuestValue> {
    int Value = 0;

    int AsAmount() const { return Value; }
    NumberQuestValue WithAmount(int amount) const { return {.Value = amount}; }
    std::string AsString() const;
};

/// "wood:5".
struct CollectableQuestValue : CountedQuestValue<CollectableQuestValue> {
    Shared<Collectable> Value;

    int AsAmount() const { return Value->Amount; }
    CollectableQuestValue WithAmount(int amount) const;
    std::string AsString() const;
};

/// "dormitory:dormitory-2:3".
struct UpgradeQuestValue : CountedQuestValue<UpgradeQuestValue> {
    UpgradeType Type{};
    /// Empty for any thing of the type.
    std::string Id;
    int Level = 0;

    int AsAmount() const { return Level; }
    UpgradeQuestValue WithAmount(int amount) const { return {.Type = Type, .Id = Id, .Level = amount}; }
    std::string AsString() const;
};

/// "dormitory-2": a building's id, which spells its type once dashes and digits are dropped.
struct BuildingQuestValue : UncountedQuestValue<BuildingQuestValue> {
    std::optional<BuildingType> TypeOpt;
    std::string IdOpt;

    /// The type of the world's building with the id (None when it has none); `TypeOpt` only without an id.
    BuildingType TypeSafe(const World& world) const;
    std::string AsString() const;
};

/// "pickaxe".
struct ToolQuestValue : UncountedQuestValue<ToolQuestValue> {
    ToolType Type{};

    std::string AsString() const;
};

/// "pine:3", or "3" for any hurdles.
struct HurdleQuestValue : CountedQuestValue<HurdleQuestValue> {
    /// A hurdle type or tag.
    std::string Value;
    int Count = 0;

    int AsAmount() const { return Count; }
    HurdleQuestValue WithAmount(int amount) const { return {.Value = Value, .Count = amount}; }
    std::string AsString() const;
};

/// One settler that a quest names.
struct NpcQuestValue {
    std::string Id;
};

/// "smith-1,hunter-1".
struct NpcQuestValues : UncountedQuestValue<NpcQuestValues> {
    std::vector<NpcQuestValue> Values;

    bool Contains(std::string_view id) const;
    std::string AsString() const;
};

/// "wolf:2", or "2" for any enemies.
struct EnemyQuestValue : CountedQuestValue<EnemyQuestValue> {
    EnemyType Type{};
    int Amount = 0;

    int AsAmount() const { return Amount; }
    EnemyQuestValue WithAmount(int amount) const { return {.Type = Type, .Amount = amount}; }
    std::string AsString() const;
};

/// The parsers give nothing for an empty text and throw for a malformed one.
namespace QuestExtensions {

std::optional<CustomQuestValue> ValueAsCustom(std::string_view value);
std::optional<NumberQuestValue> ValueAsNumber(std::string_view value);
std::optional<CollectableQuestValue> ValueAsCollectable(std::string_view value);
std::optional<UpgradeQuestValue> ValueAsLevel(std::string_view value);
std::optional<BuildingQuestValue> ValueAsBuilding(std::string_view value);
std::optional<ToolQuestValue> ValueAsTool(std::string_view value);
std::optional<HurdleQuestValue> ValueAsHurdle(std::string_view value);
std::optional<NpcQuestValues> ValueAsNpc(std::string_view value);
std::optional<EnemyQuestValue> ValueAsEnemy(std::string_view value);

template <class T>
std::optional<T> TryParse(std::string_view value) {
    if constexpr (std::same_as<T, CustomQuestValue>)
        return ValueAsCustom(value);
    else if constexpr (std::same_as<T, NumberQuestValue>)
        return ValueAsNumber(value);
    else if constexpr (std::same_as<T, CollectableQuestValue>)
        return ValueAsCollectable(value);
    else if constexpr (std::same_as<T, UpgradeQuestValue>)
        return ValueAsLevel(value);
    else if constexpr (std::same_as<T, BuildingQuestValue>)
        return ValueAsBuilding(value);
    else if constexpr (std::same_as<T, ToolQuestValue>)
        return ValueAsTool(value);
    else if constexpr (std::same_as<T, HurdleQuestValue>)
        return ValueAsHurdle(value);
    else if constexpr (std::same_as<T, NpcQuestValues>)
        return ValueAsNpc(value);
    else if constexpr (std::same_as<T, EnemyQuestValue>)
        return ValueAsEnemy(value);
    else
        static_assert(false, "can't parse quest type T");
}

std::string AsString(const IQuestValue auto& value) {
    return value.AsString();
}

/// The amount in a collectable, level, hurdle or enemy text; zero for any other type and for an empty text.
int AmountOf(std::string_view value, TargetValueType type);

}  // namespace QuestExtensions

}  // namespace Borea
