#pragma once

#include "model/buildings/BuildingType.h"
#include "model/collectables/CollectableValues.h"

namespace Borea {

/// Which giveaway a building offers.
namespace BuildingAdRules {

/// The first entry of the building's type whose quest range holds the index, of the one kind when it is not None;
/// else the entry of that type with the highest range end (the last among equals). None when the type has none.
Shared<FreeCollectable> ChooseEntry(const List<FreeCollectable>& entries, BuildingType building,
                                    CollectableType collectable, int questIndex);

}  // namespace BuildingAdRules
}  // namespace Borea
