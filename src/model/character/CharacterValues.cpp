/*
 * Reads single fields out of the configured booster, capacity and speed lists. The public
 * functions pass a list, a type and a pointer to the wanted member to one shared template, which
 * filters the type, finds the entry and falls back when there is none. Nothing is cached, so each
 * accepted look-up searches the list again.
 */
#include "model/character/CharacterValues.h"

#include "base/Sequences.h"

namespace Borea {

namespace {

bool IsConfigurable(BoosterType type) {
    return type != BoosterType::None && IsDeclared(type);
}

bool IsConfigurable(MovementType type) {
    return type != MovementType::None && IsDeclared(type);
}

// Narrower than the other overloads: a declared kind such as Wood is refused, so a list entry for
// it has no effect.
bool IsConfigurable(CollectableType type) {
    return type == CollectableType::Aquatic || type == CollectableType::Aufeis;
}

template <class Entry, class Result>
Result LookUp(const List<Entry>& entries, decltype(Entry::Type) type, Result Entry::* member, Result fallback = {}) {
    // A refused type skips the search, so an entry whose type was left at None is never matched.
    const Shared<Entry> entry = IsConfigurable(type) ? FirstOrDefault(entries, Where(&Entry::Type, type)) : nullptr;
    return entry ? (*entry).*member : fallback;
}

}  // namespace

std::string PlayerExtensions::AfterQuestId(const List<BoosterValue>& boosters, BoosterType type) {
    return LookUp(boosters, type, &BoosterValue::AfterQuestId);
}

float PlayerExtensions::Duration(const List<BoosterValue>& boosters, BoosterType type) {
    return LookUp(boosters, type, &BoosterValue::Duration);
}

float PlayerExtensions::Factor(const List<BoosterValue>& boosters, BoosterType type) {
    // The fallback covers a missing entry only; an entry that leaves its factor unset still gives
    // 0.
    return LookUp(boosters, type, &BoosterValue::Factor, 1.0f);
}

bool PlayerExtensions::Enabled(const List<CapacityValue>& capacities, CollectableType type) {
    return LookUp(capacities, type, &CapacityValue::Enabled);
}

int PlayerExtensions::MaxAmount(const List<CapacityValue>& capacities, CollectableType type) {
    return LookUp(capacities, type, &CapacityValue::MaxAmount);
}

int PlayerExtensions::RenderAmount(const List<CapacityValue>& capacities, CollectableType type) {
    return LookUp(capacities, type, &CapacityValue::RenderAmount);
}

float PlayerExtensions::RenderMultiplier(const List<CapacityValue>& capacities, CollectableType type) {
    return LookUp(capacities, type, &CapacityValue::RenderMultiplier);
}

float PlayerExtensions::Value(const List<SpeedValue>& speeds, MovementType type) {
    return LookUp(speeds, type, &SpeedValue::Value);
}

}  // namespace Borea
