/*
 * Turns the markers of a scene into world records and merges them into an existing world. Reading
 * comes first and yields a world that holds nothing but marked records, with sink requirements and
 * sign states looked up in the params by the marker's id. Merging then compares ids and adds what
 * is lacking, so records that the world already has keep their progress. Neither step changes its
 * input, as both build a new world.
 */
#include "world/markers/WorldMarkers.h"

#include "base/Format.h"
#include "engine/scene/Scene.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "world/markers/MarkerBehaviour.h"

namespace Borea {
namespace {

/// A record with the marker's place in the world and its own rotation.
template <class T>
T PlacedAt(const MarkerBehaviour& marker, T record) {
    // The position is taken in world space but the rotation relative to the parent, so turning a
    // parent object moves its markers without turning their records.
    record.Position = AsPoint3(marker.Owner().Position());
    record.Rotation = AsQuat(marker.Owner().LocalRotation());
    return record;
}

List<Collectable> RequiredBy(const std::string& sinkId, const ParamsWrapper& params, ILoggerService& logger) {
    const Shared<SinkValue> value = FirstOrDefault(OrBlank(params.Sinks).Values, HasId(sinkId));
    // An entry without a list of requirements is treated like a missing entry: both log a warning
    // and give an empty list. A list that is present is used as it is.
    if (value && value->RequiredValues.IsPresent()) return value->RequiredValues;
    logger.Warning(Format("[World]: Sink {0} value not found. Using default.", sinkId));
    return List<Collectable>::Empty();
}

Shared<Source> SourceOf(const MarkerBehaviour& marker, LocalityType city) {
    return Share(PlacedAt(marker, Source{.Id = marker.SubjectId(),
                                         .Locality = city,
                                         .Unlocked = true,
                                         .Value = Collectable::Of(marker.CollectableType(), 0),
                                         .Building = marker.Building()}));
}

Shared<Building> BuildingOf(const MarkerBehaviour& marker) {
    return Share(Building{marker.SubjectId(), marker.BuildingType(), marker.BuildingState(), 1});
}

Shared<Sign> SignOf(const MarkerBehaviour& marker, const ParamsWrapper& params) {
    const Shared<SignValue> value = FirstOrDefault(OrBlank(params.Progress).Signs, HasId(marker.SubjectId()));
    // The flag is set only for a sign whose params name "auto" as the unlocking quest. A sign
    // without an entry gets false.
    return Share(Sign{marker.SubjectId(), value && value->UnlockQuestId == "auto"});
}

Shared<Npc> NpcOf(const MarkerBehaviour& marker) {
    return Share(PlacedAt(marker, Npc{.Id = marker.SubjectId(),
                                      .Type = marker.NpcType(),
                                      .State = marker.NpcState(),
                                      .Locality = marker.NpcLocality(),
                                      .Building = marker.Building()}));
}

// Appends the marked records whose ids are not in the current list. With a and b saved and b and c
// marked, the result is a, the saved b, and c. Marked records are not compared with each other, so
// two new markers of one kind need different ids.
template <class T>
List<T> WithNew(const List<T>& current, const List<T>& marked) {
    return Concat(current, marked.Without([&](const Shared<T>& record) { return Any(current, HasId(record->Id)); }));
}

}  // namespace

Shared<Sink> SinkOf(const MarkerBehaviour& marker, LocalityType city, List<Collectable> required) {
    return Share(PlacedAt(marker, Sink{.Id = marker.SubjectId(),
                                       .Type = marker.SinkType(),
                                       .Locality = city,
                                       .TargetPosition = marker.TargetPosition(),
                                       .Building = marker.Building(),
                                       .Required = std::move(required)}));
}

Shared<World> ReadMarkers(const Scene& scene, LocalityType city, const ParamsWrapper& params, ILoggerService& logger) {
    const auto markers = FlatMap(scene.Roots(), [](const Ref<SceneObject>& root) {
        return root->GetComponentsInChildren<MarkerBehaviour>(Inactive::Include);
    });
    World::Builder marked;
    for (const Ref<MarkerBehaviour>& marker : markers) {
        switch (marker->MarkerType()) {
            // There is one character, so with several such markers the last one read wins. The
            // record is blank apart from its place, which is why merging copies no more than
            // position and rotation.
            case MarkerType::Character: marked.Character = Share(PlacedAt(*marker, Character{})); break;
            case MarkerType::Sink:
                marked.Sinks =
                    marked.Sinks.With(SinkOf(*marker, city, RequiredBy(marker->SubjectId(), params, logger)));
                break;
            case MarkerType::Source: marked.Sources = marked.Sources.With(SourceOf(*marker, city)); break;
            case MarkerType::Building: marked.Buildings = marked.Buildings.With(BuildingOf(*marker)); break;
            case MarkerType::Sign: marked.Signs = marked.Signs.With(SignOf(*marker, params)); break;
            case MarkerType::Npc: marked.Npc = marked.Npc.With(NpcOf(*marker)); break;
        }
    }
    return marked.Build();
}

Shared<World> MergeMarked(const World& world, const World& marked) {
    // Starts from a copy, so whatever is not assigned below carries over from the world.
    World::Builder next{world};
    // Noted even when the scene had no markers, so a locality without any counts as marked too.
    next.LocalitiesMarked = world.LocalitiesMarked.With(world.Locality);
    next.Sinks = WithNew(world.Sinks, marked.Sinks);
    next.Sources = WithNew(world.Sources, marked.Sources);
    next.Buildings = WithNew(world.Buildings, marked.Buildings);
    next.Signs = WithNew(world.Signs, marked.Signs);
    next.Npc = WithNew(world.Npc, marked.Npc);
    // Elsewhere, or without a character marker, the character stays where it was. At Home with
    // such a marker the world must already have a character, since it is dereferenced here.
    if (world.Locality == LocalityType::Home && marked.Character) {
        Character::Builder character{*world.Character};
        character.Position = marked.Character->Position;
        character.Rotation = marked.Character->Rotation;
        next.Character = character.Build();
    }
    return next.Build();
}

}  // namespace Borea
