/*
 * Maps a marker's fields to the scene's data and derives a building index and a target position
 * from them. One set of fields serves all marker types, so which of them matter depends on the
 * type.
 */
#include "world/markers/MarkerBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void MarkerBehaviour::Describe(Fields& field) {
    field("subjectId", _subjectId);
    field.Required("markerType", _markerType);
    field("insideBuilding", _insideBuilding);
    field("buildingId", _buildingId);
    field("buildingFloor", _buildingFloor);
    field("sinkType", _sinkType);
    field.Optional("target", _target);
    field("collectableType", _collectableType);
    field("buildingType", _buildingType);
    field("buildingState", _buildingState);
    field("npcType", _npcType);
    field("npcState", _npcState);
    field("npcLocality", _npcLocality);
}

Shared<BuildingIndex> MarkerBehaviour::Building() const {
    // The flag decides alone: an id or floor that is filled in without it is ignored.
    if (!_insideBuilding) return nullptr;
    return Share(BuildingIndex{.Id = _buildingId, .Floor = _buildingFloor, .Inside = true});
}

Point3 MarkerBehaviour::TargetPosition() const {
    return AsPoint3(_target ? _target->Position() : Owner().Position());
}

}  // namespace Borea
