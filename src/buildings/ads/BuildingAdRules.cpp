/*
 * Narrows the rows to those of the building that pay something, then searches them twice: once for
 * a fit of kind and quest index, and, if nothing fits, for the range that ends last.
 */
#include "buildings/ads/BuildingAdRules.h"

#include <vector>

#include "base/Sequences.h"

namespace Borea {
namespace BuildingAdRules {

Shared<FreeCollectable> ChooseEntry(const List<FreeCollectable>& entries, BuildingType building,
                                    CollectableType collectable, int questIndex) {
    // A row that gives nothing is no offer: an advert watched for it would pay nothing.
    const std::vector<Shared<FreeCollectable>> candidates = Filter(entries, [&](const Shared<FreeCollectable>& entry) {
        return entry->BuildingType == building && entry->Collectable && entry->Collectable->Amount > 0;
    });
    const auto matches = [&](const Shared<FreeCollectable>& entry) {
        const bool kind =
            collectable == CollectableType::None || (entry->Collectable && entry->Collectable->Type == collectable);
        return kind && entry->IndexRange && entry->IndexRange->Contains(questIndex);
    };
    if (const auto found = FirstOrDefault(candidates, matches)) return found;

    // The fallback drops the wish for a kind and looks at range ends alone. With ends 5, 9 and 9
    // and quest index 12, the third row is taken, because >= lets a later equal replace an earlier
    // one.
    Shared<FreeCollectable> highest;
    for (const Shared<FreeCollectable>& entry : candidates) {
        // A row without a range counts as the lowest int, so it yields to a row with a real range
        // end wherever it stands in the list.
        const int max = entry->IndexRange ? entry->IndexRange->Max : std::numeric_limits<int>::min();
        const int best = highest && highest->IndexRange ? highest->IndexRange->Max : std::numeric_limits<int>::min();
        if (!highest || max >= best) highest = entry;
    }
    return highest;
}

}  // namespace BuildingAdRules
}  // namespace Borea
