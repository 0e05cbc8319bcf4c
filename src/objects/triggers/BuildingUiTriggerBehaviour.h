#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"
#include "model/buildings/BuildingType.h"

namespace Borea {

/// The building whose UI trigger the character entered or left.
struct BuildingTrigger {
    std::string Id;
    BuildingType Type = BuildingType::None;
};

/// The spot in front of a building where its panel is offered. Its own object carries the trigger.
class BuildingUiTriggerBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// Called by the building when it is bound.
    void SetBuilding(BuildingTrigger building) { _building = std::move(building); }

    bool HasCharacter() const { return _hasCharacter; }
    Observable<BuildingTrigger> TriggerEnterListener() const { return _onTriggerEnterSubject; }
    Observable<BuildingTrigger> TriggerExitListener() const { return _onTriggerExitSubject; }

    /// Shows or hides the spot's marker, if it has one.
    void RenderView(bool isShown);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    BuildingTrigger _building;
    Ref<SceneObject> _viewObject;
    bool _hasCharacter = false;
    Subject<BuildingTrigger> _onTriggerEnterSubject;
    Subject<BuildingTrigger> _onTriggerExitSubject;
};

}  // namespace Borea
