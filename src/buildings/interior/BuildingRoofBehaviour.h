/*
 * Declares a component that is told, by area and visitor, when someone goes in or out; it keeps
 * the objects it may hide, the colliders of its areas and a separate list of the occupied ones.
 */
#pragma once

#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Borea {

class ICutscenesService;

/// Takes the roof off while the character is under it.
class BuildingRoofBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void Start() override;
    void SetOccupied(const Ref<Collider>& area, const Collider& visitor, bool isInside);
    void Render();

    std::vector<Ref<SceneObject>> _hideObjects;
    std::vector<Ref<Collider>> _areaColliders;
    Service<ICutscenesService> _cutscenesService;
    std::vector<Ref<Collider>> _occupiedAreas;
};

}  // namespace Borea
