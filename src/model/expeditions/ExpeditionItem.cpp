/*
 * Converts between comma-separated text and items that hold a tool or a collectable. Reading tries
 * each name as a tool and then, independently, as a collectable.
 */
#include "model/expeditions/ExpeditionItem.h"

#include "base/Text.h"
#include "model/collectables/CollectableType.h"
#include "model/converters/CompactItem.h"

namespace Borea {

std::string ExpeditionItemsConverter::Write(const List<ExpeditionItem>& items) {
    return Join(items, ",", [](const Shared<ExpeditionItem>& item) {
        // The collectable wins if both are set; an item with neither writes an empty part.
        if (item->Collectable) return CollectableConverter::Write(item->Collectable);
        return item->Tool ? ToolConverter::Write(item->Tool) : "";
    });
}

List<ExpeditionItem> ExpeditionItemsConverter::Read(std::string_view text) {
    List<ExpeditionItem>::Vector items;
    for (const std::string& part : Split(text, ',')) {
        const CompactItem fields{part};
        // The number is parsed only after the name is recognised, so a bad number behind an
        // unknown name raises no error.
        if (const auto type = TryParseEnum<ToolType>(fields[0])) {
            items.push_back(Share(ExpeditionItem{.Tool = Share(Tool{*type, ParseInt(fields[1])})}));
        }
        if (const auto type = TryParseEnum<CollectableType>(fields[0])) {
            items.push_back(Share(ExpeditionItem{.Collectable = Collectable::Of(*type, ParseInt(fields[1]))}));
        }
    }
    return items;
}

}  // namespace Borea
