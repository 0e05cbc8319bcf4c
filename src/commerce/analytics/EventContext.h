#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "base/RecordJson.h"
#include "model/buildings/Building.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"
#include "model/expeditions/ExpeditionIndex.h"

namespace Borea {

/// The snapshot of the player's progress that goes out with an event.
struct EventContext {
    List<Tool> Tools;
    /// Those that are built.
    OrderedMap<ConstructionType, std::vector<Shared<Building>>> Buildings;
    List<Collectable> Collectables;
    /// The localities that have an open level.
    List<ExpeditionIndex> Expeditions;
    Shared<Collectable> Energy;
    /// The available settlers.
    int Npc = 0;
};

/// Numbers by the names of their kinds; none where there was no list.
struct NamedAmounts : std::optional<OrderedMap<std::string, int>> {};

/// How a kind is named inside a context: "digShovel".
std::string ContextNameOf(NamedEnum auto kind) {
    return FirstCharToLowerCase(NameOf(kind));
}

NamedAmounts AsNamedAmounts(const List<Collectable>& collectables);

/// The levels that are past locked.
int OpenLevelCount(const ExpeditionIndex& expedition);

/// Each gives compact JSON, or the empty text without a context.
inline namespace EventContextExtensions {

std::string AsJson(const Shared<EventContext>& context);

/// With null for the collectables.
std::string AsShortJson(const Shared<EventContext>& context);

/// The short form, followed by the fields of another record.
template <Record Extra>
std::string AsExtraJson(const Shared<EventContext>& context, const Extra& extra) {
    std::string json = AsShortJson(context);
    if (json.empty()) return json;
    // Both are objects with members: the closing and the opening brace give way to a comma.
    json.back() = ',';
    return json + ToJson(extra).substr(1);
}

}  // namespace EventContextExtensions
}  // namespace Borea

/// Unlike other absent members, these are not left out but written as null.
template <>
struct Base::JsonForm<Borea::NamedAmounts> {
    using OptionalForm = JsonForm<Borea::NamedAmounts::optional>;

    static void Write(JsonWriter& writer, const Borea::NamedAmounts& amounts) { OptionalForm::Write(writer, amounts); }
    static Borea::NamedAmounts Read(const JsonReader& reader) { return {OptionalForm::Read(reader)}; }
};
