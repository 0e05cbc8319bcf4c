#pragma once

#include "model/actions/IReducerContext.h"
#include "model/world/World.h"

namespace Borea {

/// The entries whose kinds belong in that inventory.
List<Collectable> BelongingIn(InventoryType inventory, const List<Collectable>& items);

void SetInventory(World::Builder& next, InventoryType inventory, const CompositeCollectable& items);

/// Takes each item from the inventory of its kind, stopping at zero, and reports it as spent, in the order given.
void Spend(World::Builder& next, const List<Collectable>& items, ResourceSourceType source,
           const IReducerContext& context);

}  // namespace Borea
