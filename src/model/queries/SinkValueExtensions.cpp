/*
 * Decides whether completing a sink can still unlock something, by checking the objects it names
 * against the buildings and sources of the world.
 */
#include "model/queries/SinkValueExtensions.h"

#include "base/Sequences.h"
#include "model/world/World.h"

namespace Borea {
namespace {

/// An idle bonfire has yet to be lit.
bool IsUnlocked(const Building& building) {
    return building.State == BuildingState::Active ||
           (building.State == BuildingState::Idle && building.Type != BuildingType::Bonfire);
}

bool IsUnlocked(const UnlockedObject& object, const World& world) {
    if (object.Type == ObjectType::Building) {
        const auto building = world.FindBuilding(object.Id);
        // A building that the world does not hold counts as not unlocked.
        return building && IsUnlocked(*building);
    }
    // An object of any other type counts as not unlocked, so it does not hold the sink back.
    return object.Type == ObjectType::Source &&
           Any(world.Sources, [&](const auto& source) { return source->Id == object.Id && source->Unlocked; });
}

}  // namespace

bool SinkValueExtensions::CanBeUnlocked(const Shared<SinkValue>& value, const World& state) {
    // A sink that unlocks nothing passes, as no object rules it out; a null one does not.
    return value && !Any(value->UnlockedObjects(), [&](const auto& object) { return IsUnlocked(*object, state); });
}

}  // namespace Borea
