/*
 * Turns a progress snapshot into JSON. ShortFormOf fills a ContextJson with everything but the
 * collectables; AsJson adds those, and AsShortJson leaves them absent. ContextJson's field list
 * then fixes the key names.
 */
#include "commerce/analytics/EventContext.h"

#include "base/Sequences.h"

namespace Borea {
namespace {

/// A context as it is written.
struct ContextJson {
    int Npc = 0;
    int Energy = 0;
    OrderedMap<std::string, int> Tools;
    OrderedMap<std::string, std::vector<std::string>> Buildings;
    NamedAmounts Collectables;
    NamedAmounts Expeditions;

    static void Fields(auto&& field) {
        field("npc", &ContextJson::Npc);
        field("energy", &ContextJson::Energy);
        field("tools", &ContextJson::Tools);
        field("buildings", &ContextJson::Buildings);
        field("collectables", &ContextJson::Collectables);
        field("expeditions", &ContextJson::Expeditions);
    }
};

ContextJson ShortFormOf(const EventContext& context) {
    // Energy is read without a check, so a context must carry it.
    ContextJson form{.Npc = context.Npc, .Energy = context.Energy->Amount};
    for (const Shared<Tool>& tool : context.Tools) form.Tools.Set(ContextNameOf(tool->Type), tool->Level);
    for (const auto& [type, buildings] : context.Buildings) {
        form.Buildings.Set(ContextNameOf(type), Map(buildings, &Building::Id));
    }
    // Keeps a present but empty list apart from a missing one: the first is written as {}, the
    // second as null.
    if (context.Expeditions.IsPresent()) form.Expeditions.emplace();
    for (const Shared<ExpeditionIndex>& expedition : context.Expeditions) {
        form.Expeditions->Set(ContextNameOf(expedition->Locality), OpenLevelCount(*expedition));
    }
    return form;
}

}  // namespace

NamedAmounts AsNamedAmounts(const List<Collectable>& collectables) {
    if (!collectables.IsPresent()) return {};
    OrderedMap<std::string, int> amounts;
    // Entries of the same type add up: amounts of 3 and 4 give 7. A new key starts from zero.
    for (const Shared<Collectable>& item : collectables) amounts[ContextNameOf(item->Type)] += item->Amount;
    return {amounts};
}

int OpenLevelCount(const ExpeditionIndex& expedition) {
    // Depends on the order of the enum: any state placed after Locked counts as open.
    return CountIf(expedition.Levels, [](const auto& level) { return level->State > ExpeditionLevelState::Locked; });
}

std::string EventContextExtensions::AsJson(const Shared<EventContext>& context) {
    if (!context) return {};
    ContextJson form = ShortFormOf(*context);
    form.Collectables = AsNamedAmounts(context->Collectables);
    return ToJson(form);
}

std::string EventContextExtensions::AsShortJson(const Shared<EventContext>& context) {
    return context ? ToJson(ShortFormOf(*context)) : "";
}

}  // namespace Borea
