/*
 * Chooses a point for the camera from where the character and the object are. GetFocusObjectPoint
 * first asks WayPoint for something in between, a floor passage or another building, and otherwise
 * takes a point of the object itself. That point is an authored child tagged "Focus" or a child
 * created for this one use. Release tells the two apart by the tag alone.
 */
#include "presentation/render/FocusPoints.h"

#include "base/Sequences.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/world/World.h"

namespace Borea::FocusPoints {
namespace {

constexpr std::string_view FocusTag = "Focus";
constexpr int GroundFloor = 1;

// Null for a missing record, a record without a building, or a kind not listed here. WayPoint
// takes null as being in no building.
Shared<BuildingIndex> PlaceOf(const IRenderObject& object, const World& world) {
    const auto placeOf = [](const auto& record) { return record ? record->Building : nullptr; };
    switch (object.ObjectType()) {
        case ObjectType::Sink: return placeOf(world.FindSink(object.Id()));
        case ObjectType::Source: return placeOf(world.FindSource(object.Id()));
        case ObjectType::Npc: return placeOf(world.FindNpc(object.Id()));
        default: return nullptr;
    }
}

// No tag is set here, and Release relies on that to destroy the object.
Ref<SceneObject> TemporaryFocusObject(const Ref<SceneObject>& parent, Vector3 position) {
    const Ref<SceneObject> point = SceneObject::Create("__focus_" + parent->Name(), parent);
    point->SetPosition(position);
    return point;
}

Ref<SceneObject> OwnPoint(const IRenderObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Tag() == FocusTag) return child;
    }
    // An obstacle is looked at in its centre, the others at their position.
    return TemporaryFocusObject(parent,
                                object.ObjectType() == ObjectType::Obstacle ? Center(parent) : parent->Position());
}

template <class T>
Ref<T> FindBuilding(const RenderServiceContext& context, const std::string& id) {
    if (!context.BuildingsParent) return {};
    return FirstOrDefault(context.BuildingsParent->GetComponentsInChildren<T>(), Where(&T::Id, id));
}

Ref<SceneObject> BuildingPoint(const RenderServiceContext& context, const std::string& id) {
    const auto building = FindBuilding<IRenderObject>(context, id);
    return building && building->Parent() ? OwnPoint(*building) : nullptr;
}

/// The passage that leads from the place one floor towards another.
Ref<SceneObject> FloorPoint(const RenderServiceContext& context, const BuildingIndex& place, int towards) {
    const auto building = FindBuilding<IRenderBuilding>(context, place.Id);
    if (!building) return {};
    // Moves one floor at a time: from floor 3 towards 1 it seeks the passage from 3 to 2.
    const int next = towards < place.Floor ? place.Floor - 1 : place.Floor + 1;
    for (const auto& [from, to, point] : building->Floors()) {
        // A fresh child is returned instead of the trigger's own object, which Release would
        // destroy if it lacked the tag.
        if (from == place.Floor && to == next && point) return TemporaryFocusObject(point, point->Position());
    }
    return {};
}

/// Unset when nothing lies between the character and the target.
Ref<SceneObject> WayPoint(const RenderServiceContext& context, const Shared<BuildingIndex>& character,
                          const Shared<BuildingIndex>& target) {
    if (character && target && character->Id == target->Id) {
        if (character->Floor != target->Floor && target->Inside) return FloorPoint(context, *character, target->Floor);
        if (character->Floor == target->Floor && character->Inside == target->Inside) return {};
    }
    // The way out of a building leads to the ground floor first, so this precedes the test for
    // another building. On floor 1 the character needs no passage.
    if (character && character->Floor != GroundFloor) return FloorPoint(context, *character, GroundFloor);
    const bool isInAnotherBuilding = target && target->Inside && (!character || character->Id != target->Id);
    return isInAnotherBuilding ? BuildingPoint(context, target->Id) : nullptr;
}

}  // namespace

Ref<SceneObject> GetFocusObjectPoint(const IRenderObject& object, const RenderServiceContext& context,
                                     const Shared<World>& world) {
    if (!world) return OwnPoint(object);
    const Shared<BuildingIndex> character = world->Character ? world->Character->Building : nullptr;
    const Ref<SceneObject> way = WayPoint(context, character, PlaceOf(object, *world));
    // Also reached when a passage or building was wanted but not found.
    return way ? way : OwnPoint(object);
}

void Release(const Ref<SceneObject>& point) {
    if (point && point->Tag() != FocusTag) point->Destroy();
}

}  // namespace Borea::FocusPoints
