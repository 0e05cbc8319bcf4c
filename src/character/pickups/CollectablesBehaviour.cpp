/*
 * Scans the tagged objects anew on each call and hands back at most `count` pickups of the wanted
 * type, the nearest to the character first, or nullopt instead of an empty list.
 */
#include "character/pickups/CollectablesBehaviour.h"

#include "base/Sequences.h"
#include "character/pickups/CollectableBehaviour.h"

namespace Borea {

std::optional<RenderObjects> CollectablesBehaviour::TryFindNearest(CollectableType type, int count) {
    RenderObjects pickups;
    for (const Ref<SceneObject>& object : SceneObject::FindAllWithTag(CollectableBehaviour::Tag)) {
        const auto pickup = object->GetComponent<CollectableBehaviour>();
        if (pickup && pickup->Type() == type) pickups.emplace_back(pickup);
    }

    // There is none while the player is in the boat.
    const Ref<SceneObject> character = SceneObject::FindWithTag("Character");
    // Without a character the distances tie at 0, so pickups are still returned, but their order
    // says nothing about nearness.
    const auto distance = [&](const Ref<IRenderObject>& pickup) {
        return character ? Distance(character->Position(), pickup->Parent()->Position()) : 0;
    };
    RenderObjects nearest = Take(OrderBy(pickups, distance), count);
    if (nearest.empty()) return std::nullopt;
    return nearest;
}

}  // namespace Borea
