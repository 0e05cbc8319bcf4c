/*
 * Chooses what pops up when the character steps onto the trading post's trigger: the trade button,
 * or a hint showing the settler who could work there. Entering the trigger decides, leaving it
 * hides both, and a change of the building's record can swap the hint for the button. A click on
 * the button opens the trader's overlay with this store and the building's type.
 */
#include "activities/entrances/TradingPostBehaviour.h"

#include "activities/trading/TraderOverlay.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/smithy/WorkshopRules.h"
#include "buildings/upgrades/NoWorkerHintView.h"
#include "buildings/views/TradingPostView.h"
#include "engine/scene/Fields.h"
#include "framework/overlays/IUiService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"

namespace Borea {

void TradingPostBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field.Optional("building", _building);
    field("noWorkerView", _noWorkerView);
    field("tradingPostView", _tradingPostView);
}

void TradingPostBehaviour::OnInjectComplete() {
    // Without a configured building, the one on the same object is used; it must exist, since its
    // trigger is read next.
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
    if (const auto& trigger = _building->UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &TradingPostBehaviour::OnUiTriggerEnter);
        trigger->TriggerExitListener().Subscribe(this, &TradingPostBehaviour::OnUiTriggerExit);
    }
    _tradingPostView->ClickListener().Subscribe(this, &TradingPostBehaviour::OnTradeClick);
}

void TradingPostBehaviour::OnInitialized() {
    // Repeated so that the lookup does not depend on OnInjectComplete having run first.
    if (!_building) _building = Owner().GetComponent<BuildingBehaviour>();
    const std::string id = _building->Id();
    Observe(BuildingRecord(id)).Subscribe(this, &TradingPostBehaviour::OnBuildingUpdated);
}

void TradingPostBehaviour::OnUiTriggerEnter(const BuildingTrigger& trigger) {
    if (_building->Type() == BuildingType::VaradaTradingPost) return ShowBounce(Ref(&_tradingPostView->Owner()));
    const Shared<World> world = State();
    if (!NeedsWorker(world->FindBuilding(trigger.Id))) return ShowBounce(Ref(&_tradingPostView->Owner()));
    // Without a candidate, neither the button nor the hint appears.
    if (const Shared<Npc> worker = WorkerCandidate(*world, trigger.Id)) {
        ShowBounce(Ref(&_noWorkerView->Owner()));
        _noWorkerView->Render(*worker);
    }
}

void TradingPostBehaviour::OnUiTriggerExit() {
    HideBounce(Ref(&_noWorkerView->Owner()));
    HideBounce(Ref(&_tradingPostView->Owner()));
}

// A worker who arrives while the hint is up takes its place at once.
void TradingPostBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    if (NeedsWorker(building)) return;
    // Only a visible hint is swapped; otherwise a record update would pop up the button with
    // nobody at the entrance.
    if (!_noWorkerView->Owner().ActiveSelf() || !_noWorkerView->Enabled()) return;
    HideBounce(Ref(&_noWorkerView->Owner()));
    ShowBounce(Ref(&_tradingPostView->Owner()));
}

Task<> TradingPostBehaviour::OnTradeClick() {
    co_await Ui().OpenOverlayAsync<TraderOverlay>({AsStore(), _building->Type()}, OpenType::Stack, true);
}

}  // namespace Borea
