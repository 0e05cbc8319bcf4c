/*
 * Follows the state of one building in the world and shows the matching model. The first known
 * state is applied directly; later changes go to the subclass's BuildingRepair, which can build on
 * ShowModels and PopAsync.
 */
#include "buildings/repair/BuildingBrokenBehaviour.h"

#include "engine/scene/Fields.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"

namespace Borea {

void BuildingBrokenBehaviour::Describe(Fields& field) {
    field.Optional("base", _base);
    field.Optional("broken", _broken);
}

void BuildingBrokenBehaviour::Initialize(WorldStore store, std::string id) {
    // The id has to be set before the base gets the store, because the selector in OnInitialized
    // looks the building up by it.
    _id = std::move(id);
    StoreBehaviour::Initialize(std::move(store));
}

void BuildingBrokenBehaviour::OnInitialized() {
    const auto state = [this](const World& world) { return OrBlank(world.FindBuilding(_id)).State; };
    Observe(state).Subscribe(this, &BuildingBrokenBehaviour::OnStateChanged);
}

void BuildingBrokenBehaviour::OnStateChanged(BuildingState state) {
    // None leaves the last state in place, so Broken, None, Broken counts as no change and replays
    // nothing.
    if (state == BuildingState::None || state == _currentState) return;
    const BuildingState previous = std::exchange(_currentState, state);
    previous == BuildingState::None ? ApplyInitialState(state) : BuildingRepair(previous, state).Forget();
}

void BuildingBrokenBehaviour::ApplyInitialState(BuildingState currentState) {
    const bool isBroken = currentState == BuildingState::Broken;
    ShowModels(!isBroken, isBroken);
}

void BuildingBrokenBehaviour::ShowModels(bool intact, bool broken) {
    if (_base) _base->Owner().SetActive(intact);
    if (_broken) _broken->Owner().SetActive(broken);
}

Task<> BuildingBrokenBehaviour::PopAsync(BuildingState state) {
    constexpr float PopScale = 1.05f;
    const bool isBroken = state == BuildingState::Broken;
    ShowModels(!isBroken, isBroken);
    // Both models are optional; without the one wanted, the task ends after the switch.
    if (const auto model = isBroken ? _broken : _base)
        co_await model->RenderAsync(Vector3::One, Vector3::One * PopScale, true);
}

}  // namespace Borea
