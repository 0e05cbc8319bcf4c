/*
 * Runs a workshop from the door trigger to the finished tool. On entry it offers the upgrade
 * panel, or a hint about the missing worker, depending on the building's record. Observers of the
 * world swap the hint for the panel and keep the building's effects in step with the worker. When
 * an upgrade completes, the tool is granted or raised in the store first and the result is shown
 * afterwards.
 */
#include "buildings/smithy/ToolWorkshopBehaviour.h"

#include "buildings/core/BuildingBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/smithy/WorkshopRules.h"
#include "buildings/upgrades/NoWorkerHintView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/actions/Actions.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/ProgressEvents.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "ui/overlays/RewardOverlay.h"
#include "ui/overlays/UpgradeResultOverlay.h"

namespace Borea {

void ToolWorkshopBehaviour::Describe(Fields& field) {
    UpgradableBehaviour::Describe(field);
    field("noWorkerView", _noWorkerView);
}

void ToolWorkshopBehaviour::OnInjectComplete() {
    // A host without a trigger gets no door handling; the observers below work without it.
    if (const auto& trigger = Host().UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &ToolWorkshopBehaviour::OnUiTriggerEnter);
        trigger->TriggerExitListener().Subscribe(this, &ToolWorkshopBehaviour::OnUiTriggerExit);
    }
}

// The building, the upgrade and the worker are followed in that order, so each sees the others' latest.
void ToolWorkshopBehaviour::OnInitialized() {
    const std::string id = Host().Id();
    Observe(BuildingRecord(id)).Subscribe(this, &ToolWorkshopBehaviour::OnBuildingUpdated);
    FollowActivity();
    Observe([id](const World& world) {
        return IsWorkerAtWork(world, id);
    }).Subscribe(this, &ToolWorkshopBehaviour::OnWorkingUpdated);
}

void ToolWorkshopBehaviour::OnUiTriggerEnter(const BuildingTrigger& trigger) {
    // The countdown is there already.
    if (InProgress()) return;

    const Shared<World> world = State();
    if (!NeedsWorker(world->FindBuilding(trigger.Id))) return ShowPanel();
    // If no settler belongs to this building, neither the panel nor the hint appears.
    if (const Shared<Npc> worker = WorkerCandidate(*world, trigger.Id)) {
        ShowBounce(_noWorkerView->Owner());
        _noWorkerView->Render(*worker);
    }
}

void ToolWorkshopBehaviour::OnUiTriggerExit() {
    // Either of the two may be up, or the hint may have given way to the panel, so both are
    // hidden.
    HidePanel();
    HideBounce(_noWorkerView->Owner());
}

// The hint is up only while the character stands at the door, so a change of the record there is the worker coming.
void ToolWorkshopBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    if (!building || !_noWorkerView->IsActiveAndEnabled()) return;
    if (!Host().UiTrigger() || !Host().UiTrigger()->HasCharacter()) return;
    HideBounce(_noWorkerView->Owner());
    ShowPanel();
}

Task<> ToolWorkshopBehaviour::OnWorkingUpdated(bool isWorking) {
    const Ref<BuildingEffectsBehaviour> effects = Host().EffectsBehaviour();
    if (!effects) co_return;
    const Shared<Building> building = State()->FindBuilding(Host().Id());
    // Leaving here also skips OnWorkingShown, so a subclass hears nothing about a locked workshop.
    if (!building || building->State == BuildingState::Locked) co_return;

    if (isWorking) {
        // After the building has set the look of its new state.
        co_await NextFrame(DestroyToken());
        effects->Work();
    } else if (building->State == BuildingState::Active) {
        // With the worker gone, the effects fall back to the building's own state; in states other
        // than Active and Idle they are left as they are.
        effects->Active();
    } else if (building->State == BuildingState::Idle) {
        effects->Idle();
    }
    // This stays last because subclasses are promised that the effects have been told; when work
    // begins, that is a frame later.
    OnWorkingShown(isWorking);
}

void ToolWorkshopBehaviour::OnUpgradeCompleted() {
    GrantToolAsync().Forget();
}

Task<> ToolWorkshopBehaviour::GrantToolAsync() {
    const Shared<Character> character = State()->Character;
    if (!character->HasTool(_tool)) {
        // A first tool is added at level 1 and ends here, without the analytics event of an
        // upgrade.
        Dispatch(ToolAdded{_tool, 1});
        co_await Ui().OpenOverlayAsync<RewardOverlay>(RewardOverlayContext{_tool}, OpenType::Stack);
        co_return;
    }
    // The level is worked out from the character as it was before the dispatch: a tool at level 2
    // is updated to 3, and 3 is reported.
    const int level = character->ToolLevel(_tool) + 1;
    const UpgradeResultContext result{_upgradeType, Host().Id(), AsStore()};
    Dispatch(ToolUpdated{_tool, level});
    Analytics().Event(ToolUpgradeCompleted{_tool, level});
    co_await Ui().OpenOverlayAsync<UpgradeResultOverlay>(result, OpenType::Single);
}

}  // namespace Borea
