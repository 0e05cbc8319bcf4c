#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/buildings/BuildingType.h"
#include "model/collectables/CollectableType.h"
#include "model/common/BuildingIndex.h"
#include "model/common/Kinds.h"
#include "model/common/Point3.h"
#include "model/objects/Sink.h"
#include "model/settlers/NpcType.h"

namespace Borea {

BOREA_ENUM(MarkerType, Character, Sink, Source, Building, Sign, Npc);

/// Says where the character starts, or describes a record that the world gets when it first sees the locality.
class MarkerBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// The id of the record.
    const std::string& SubjectId() const { return _subjectId; }
    Borea::MarkerType MarkerType() const { return _markerType; }
    /// Absent for something that stands in the open.
    Shared<BuildingIndex> Building() const;

    Borea::SinkType SinkType() const { return _sinkType; }
    /// Where a sink's deliveries fly: the marker itself unless it has a target.
    Point3 TargetPosition() const;
    bool HasTarget() const { return bool(_target); }

    /// What a source yields.
    Borea::CollectableType CollectableType() const { return _collectableType; }

    Borea::BuildingType BuildingType() const { return _buildingType; }
    Borea::BuildingState BuildingState() const { return _buildingState; }

    Borea::NpcType NpcType() const { return _npcType; }
    Borea::NpcState NpcState() const { return _npcState; }
    LocalityType NpcLocality() const { return _npcLocality; }

private:
    std::string _subjectId;
    Borea::MarkerType _markerType{};
    bool _insideBuilding = false;
    std::string _buildingId;
    int _buildingFloor = 1;
    Borea::SinkType _sinkType{};
    Ref<SceneObject> _target;
    Borea::CollectableType _collectableType{};
    Borea::BuildingType _buildingType{};
    Borea::BuildingState _buildingState{};
    Borea::NpcType _npcType{};
    Borea::NpcState _npcState{};
    LocalityType _npcLocality{};
};

}  // namespace Borea
