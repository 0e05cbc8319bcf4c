/*
 * Converts quest goals between their text and typed values. Each parser returns nothing for an
 * empty text and otherwise splits it at its separators, while AsString puts the fields back in the
 * same order. AmountOf picks the parser by target type and keeps only the count. The values are
 * not changed in place: counting up or down goes through WithAmount, which builds a new one.
 */
#include "model/quests/QuestValueKinds.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "model/collectables/CollectableType.h"
#include "model/converters/CompactItem.h"
#include "model/world/World.h"

namespace Borea {

std::string NumberQuestValue::AsString() const {
    return ToText(Value);
}

// Makes a fresh collectable instead of changing the shared one, so the value that Increase or
// Decrease was called on keeps its amount.
CollectableQuestValue CollectableQuestValue::WithAmount(int amount) const {
    return {.Value = Collectable::Of(Value->Type, amount)};
}

std::string CollectableQuestValue::AsString() const {
    return Format("{0}:{1}", NameOf(Value->Type, Spelling::Lower), Value->Amount);
}

std::string UpgradeQuestValue::AsString() const {
    return Format("{0}:{1}:{2}", NameOf(Type, Spelling::Lower), Id, Level);
}

BuildingType BuildingQuestValue::TypeSafe(const World& world) const {
    // An id takes precedence over TypeOpt. ValueAsBuilding fills in both, so a parsed
    // "dormitory-2" is looked up in the world and gives None while no building has that id, even
    // though its type is known.
    if (IdOpt.empty()) return TypeOpt.value_or(BuildingType::None);
    const Shared<Building> building = FirstOrDefault(world.Buildings, Where(&Building::Id, IdOpt));
    return building ? building->Type : BuildingType::None;
}

std::string BuildingQuestValue::AsString() const {
    // The id is written back whole when there is one, because the type name alone would lose its
    // number.
    return IdOpt.empty() && TypeOpt ? NameOf(*TypeOpt, Spelling::Lower) : IdOpt;
}

std::string ToolQuestValue::AsString() const {
    return NameOf(Type, Spelling::Lower);
}

std::string HurdleQuestValue::AsString() const {
    return Format("{0}:{1}", Value, Count);
}

bool NpcQuestValues::Contains(std::string_view id) const {
    return Any(Values, Where(&NpcQuestValue::Id, id));
}

std::string NpcQuestValues::AsString() const {
    return Join(Map(Values, &NpcQuestValue::Id), ",");
}

std::string EnemyQuestValue::AsString() const {
    return Format("{0}:{1}", NameOf(Type, Spelling::Lower), Amount);
}

namespace QuestExtensions {

std::optional<CustomQuestValue> ValueAsCustom(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return CustomQuestValue{.Value = std::string{value}};
}

std::optional<NumberQuestValue> ValueAsNumber(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return NumberQuestValue{.Value = ParseInt(value)};
}

std::optional<CollectableQuestValue> ValueAsCollectable(std::string_view value) {
    if (value.empty()) return std::nullopt;
    const CompactItem fields{value};
    return CollectableQuestValue{.Value = Collectable::Of(ParseEnum<CollectableType>(fields[0]), ParseInt(fields[1]))};
}

std::optional<UpgradeQuestValue> ValueAsLevel(std::string_view value) {
    if (value.empty()) return std::nullopt;
    const CompactItem fields{value};
    return UpgradeQuestValue{
        .Type = ParseEnum<UpgradeType>(fields[0]), .Id = std::string{Trim(fields[1])}, .Level = ParseInt(fields[2])};
}

std::optional<BuildingQuestValue> ValueAsBuilding(std::string_view value) {
    if (value.empty()) return std::nullopt;
    std::string typeName{value};
    // Leaves just the letters that spell the type: "dormitory-2" becomes "dormitory". The
    // untouched text is kept as the id.
    std::erase_if(typeName, [](char c) { return c == '-' || IsAsciiDigit(c); });
    return BuildingQuestValue{.TypeOpt = ParseEnum<BuildingType>(typeName), .IdOpt = std::string{value}};
}

std::optional<ToolQuestValue> ValueAsTool(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return ToolQuestValue{.Type = ParseEnum<ToolType>(value)};
}

std::optional<HurdleQuestValue> ValueAsHurdle(std::string_view value) {
    if (value.empty()) return std::nullopt;
    const CompactItem fields{value};
    // A lone field is the count, not the hurdle: "3" gives Count 3 with an empty Value, while
    // "pine:3" gives "pine" and 3.
    if (fields.Count() == 1) return HurdleQuestValue{.Count = ParseInt(value)};
    return HurdleQuestValue{.Value = std::string{Trim(fields[0])}, .Count = ParseInt(fields[1])};
}

std::optional<NpcQuestValues> ValueAsNpc(std::string_view value) {
    if (value.empty()) return std::nullopt;
    // Ids are trimmed so that "smith-1, hunter-1" still matches "hunter-1" in Contains, which
    // compares them as they stand.
    return NpcQuestValues{
        .Values = Map(Split(value, ','), [](std::string_view id) { return NpcQuestValue{std::string{Trim(id)}}; })};
}

std::optional<EnemyQuestValue> ValueAsEnemy(std::string_view value) {
    if (value.empty()) return std::nullopt;
    const CompactItem fields{value};
    // As with hurdles, "2" is just an amount and leaves Type at its default; "wolf:2" sets both.
    if (fields.Count() == 1) return EnemyQuestValue{.Amount = ParseInt(value)};
    return EnemyQuestValue{.Type = ParseEnum<EnemyType>(fields[0]), .Amount = ParseInt(fields[1])};
}

int AmountOf(std::string_view value, TargetValueType type) {
    // Must come before the switch: the parsers return nothing for an empty text, and their results
    // are dereferenced below without a check.
    if (value.empty()) return 0;
    switch (type) {
        case TargetValueType::Collectable: return ValueAsCollectable(value)->AsAmount();
        case TargetValueType::Level: return ValueAsLevel(value)->AsAmount();
        case TargetValueType::Hurdle: return ValueAsHurdle(value)->AsAmount();
        case TargetValueType::Enemy: return ValueAsEnemy(value)->AsAmount();
        // Npc lands here too; QuestValue::TargetAsAmount counts settlers itself before it would
        // call this.
        default: return 0;
    }
}

}  // namespace QuestExtensions

}  // namespace Borea
