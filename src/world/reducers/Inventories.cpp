/*
 * Changes the two inventories, the character's and the world's, inside a world that is still being
 * built. The kind of an item decides which inventory it belongs to, and spending first reports all
 * items and only then takes them.
 */
#include "world/reducers/Inventories.h"

#include "model/analytics/CommerceEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/common/RecordChanges.h"

namespace Borea {

List<Collectable> BelongingIn(InventoryType inventory, const List<Collectable>& items) {
    // Null entries are dropped along with the items of the other inventory.
    return Filter(items, [=](const auto& item) { return item && AsInventoryType(item->Type) == inventory; });
}

void SetInventory(World::Builder& next, InventoryType inventory, const CompositeCollectable& items) {
    // Any inventory other than the character's is written to the collectables of the world itself.
    if (inventory == InventoryType::Character) {
        next.Character = With(next.Character, &Character::Collectables, items.Collectables());
    } else {
        next.Collectables = items.Collectables();
    }
}

void Spend(World::Builder& next, const List<Collectable>& items, ResourceSourceType source,
           const IReducerContext& context) {
    // The reports have to finish before anything is taken, so that the events show the inventories
    // as they were before this spending.
    for (const auto& item : items) {
        if (!item || item->Amount <= 0) continue;
        const List<Collectable> before = InventorySafe(next, AsInventoryType(item->Type));
        context.Analytics().Event(ResourceSpent{item, source, before, OrBlank(next.Journal).ActiveQuestId, nullptr});
    }
    for (const InventoryType inventory : {InventoryType::World, InventoryType::Character}) {
        const CompositeCollectable held{InventorySafe(next, inventory)};
        // The list is split by kind, so an item is taken from one inventory only.
        SetInventory(next, inventory, held.Decrease(BelongingIn(inventory, items)));
    }
}

}  // namespace Borea
