/*
 * Hides the roof pieces while the character is in at least one of the areas and shows them again
 * when none is occupied. Each area reports through SetOccupied, which updates the shared list and
 * redraws.
 */
#include "buildings/interior/BuildingRoofBehaviour.h"

#include "engine/scene/Fields.h"
#include "objects/Presence.h"
#include "presentation/cutscenes/ICutscenesService.h"

namespace Borea {

void BuildingRoofBehaviour::Describe(Fields& field) {
    field("hideObjects", _hideObjects);
    field("areas", _areaColliders);
    field.Inject("_cutscenesService", _cutscenesService);
}

void BuildingRoofBehaviour::OnInjectComplete() {
    for (const Ref<Collider>& area : _areaColliders) {
        area->TriggerEnterListener().Subscribe(
            this, [this, area](const Ref<Collider>& other) { SetOccupied(area, *other, true); });
        area->TriggerExitListener().Subscribe(
            this, [this, area](const Ref<Collider>& other) { SetOccupied(area, *other, false); });
    }
}

void BuildingRoofBehaviour::Start() {
    Render();
    _cutscenesService->PlayingProperty().Subscribe(this, [this](bool isPlaying) {
        // With the areas off, a character moved by a cutscene does not trigger them.
        for (const Ref<Collider>& area : _areaColliders) area->SetEnabled(!isPlaying);
    });
}

void BuildingRoofBehaviour::SetOccupied(const Ref<Collider>& area, const Collider& visitor, bool isInside) {
    if (!IsCharacter(visitor)) return;
    // Removing first keeps an area in the list at most once, so one exit clears it even after
    // repeated enters. Leaving one of two overlapping areas keeps the roof hidden.
    std::erase(_occupiedAreas, area);
    if (isInside) _occupiedAreas.push_back(area);
    Render();
}

void BuildingRoofBehaviour::Render() {
    for (const Ref<SceneObject>& piece : _hideObjects) piece->SetActive(_occupiedAreas.empty());
}

}  // namespace Borea
