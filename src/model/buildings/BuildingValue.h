#pragma once

#include <string>

#include "model/buildings/BuildingType.h"
#include "model/common/Kinds.h"

namespace Borea {

/// The state that a building takes when a quest is reached.
struct BuildingStateValue {
    std::string QuestId;
    BuildingState State = BuildingState::None;
};

/// The configuration of one building.
struct BuildingValue {
    std::string Id;
    Borea::BuildingType BuildingType = BuildingType::None;
    Borea::ConstructionType ConstructionType = ConstructionType::None;
    LocalityType Locality = LocalityType::None;
    /// The locked building shows its foundation without a sink, and clears no hurdles for it.
    bool FoundationWithoutSink = false;
    /// A cutscene plays when its build quest starts.
    bool Introduced = false;
    float BuildTimeSeconds = 0;
    /// Such as "quest-3,quest-9:idle"; a quest without a state makes the building Active.
    std::string StateValuesText;

    /// Absent, not empty, when there is no text. Throws `FormatError`.
    List<BuildingStateValue> StateValues() const;

    static void Fields(auto&& field) {
        field("id", &BuildingValue::Id);
        field("buildingType", &BuildingValue::BuildingType);
        field("constructionType", &BuildingValue::ConstructionType);
        field("locality", &BuildingValue::Locality);
        field("foundationWithoutSink", &BuildingValue::FoundationWithoutSink);
        field("introduced", &BuildingValue::Introduced);
        field("buildTimeSeconds", &BuildingValue::BuildTimeSeconds);
        field("stateValues", &BuildingValue::StateValuesText);
    }
};

}  // namespace Borea
