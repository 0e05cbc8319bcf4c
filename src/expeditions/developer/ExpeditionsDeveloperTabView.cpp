/*
 * Connects five developer buttons to shortcuts through the expeditions. Two open overlays, two
 * walk the expeditions in the parameters and have the service unlock or complete them, and the
 * last one asks for a change of city through a subject. Completing starts with the unlocking and
 * then reads the user's expeditions afresh. The buttons do nothing until Initialize has subscribed
 * to them.
 */
#include "expeditions/developer/ExpeditionsDeveloperTabView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsSections.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldService.h"

namespace Borea {
namespace {

// The locality is what links the user's expeditions to those in the parameters.
bool Holds(const List<ExpeditionIndex>& expeditions, LocalityType locality) {
    return Any(expeditions, [&](const Shared<ExpeditionIndex>& each) { return each->Locality == locality; });
}

}  // namespace

void ExpeditionsDeveloperTabView::Describe(Fields& field) {
    field("openExpeditionsButton", _openExpeditionsButton);
    field("openMinesButton", _openMinesButton);
    field("unlockExpeditionsButton", _unlockExpeditionsButton);
    field("completeExpeditionsLevelsButton", _completeExpeditionsLevelsButton);
    field("goToVaradaButton", _goToVaradaButton);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_worldService", _worldService);
}

void ExpeditionsDeveloperTabView::Initialize() {
    _openExpeditionsButton->ClickListener().Subscribe(this, &ExpeditionsDeveloperTabView::OnOpenExpeditions);
    _openMinesButton->ClickListener().Subscribe(this, &ExpeditionsDeveloperTabView::OnOpenMines);
    _unlockExpeditionsButton->ClickListener().Subscribe(this, &ExpeditionsDeveloperTabView::OnUnlockExpeditions);
    _completeExpeditionsLevelsButton->ClickListener().Subscribe(
        this, &ExpeditionsDeveloperTabView::OnCompleteExpeditionsLevels);
    _goToVaradaButton->ClickListener().Subscribe(this, &ExpeditionsDeveloperTabView::OnGoToVarada);
}

Task<> ExpeditionsDeveloperTabView::OnOpenExpeditions() {
    co_await Ui().OpenOverlayAsync<ExpeditionsOverlay>(_worldStore, OpenType::Stack, true);
}

Task<> ExpeditionsDeveloperTabView::OnOpenMines() {
    co_await Ui().OpenOverlayAsync<ExpeditionOverlay>({LocalityType::Mines, _worldStore}, OpenType::Stack, true);
}

Task<> ExpeditionsDeveloperTabView::OnUnlockExpeditions() {
    const List<ExpeditionIndex> expeditions = User().Latest()->Properties<Properties>()->Expeditions;
    const ExpeditionsWrapper& section = OrBlank(Params().Current<ParamsWrapper>()->Expeditions);
    for (const Shared<ExpeditionValue>& value : section.Values) {
        // An expedition that the user already has is left as it is: neither it nor its lowest
        // level is unlocked again.
        if (Holds(expeditions, value->Locality)) continue;
        std::optional<int> lowest;
        for (const Shared<ExpeditionLevel>& level : section.Levels) {
            // The levels may come in any order: 3, 1, 2 leave 3, then 1, then 1. The first match
            // is compared with itself, and lowest stays empty if there is none.
            if (level->Locality == value->Locality) lowest = std::min(lowest.value_or(level->Level), level->Level);
        }
        if (!lowest) {
            Logger().Warning(
                Format("[Developer]: {0} has no levels; the expeditions after it stay locked", value->Locality));
            // This ends the whole walk, not only this step. What was unlocked before it stays
            // unlocked.
            co_return;
        }
        // Each call is awaited before the next, so the expedition is unlocked ahead of its level
        // and one expedition is done before another begins.
        co_await _expeditionsService->UnlockAsync(value->Locality);
        co_await _expeditionsService->LevelUnlockAsync(value->Locality, *lowest);
    }
}

Task<> ExpeditionsDeveloperTabView::OnCompleteExpeditionsLevels() {
    // The profile is stored at once, so the unlocking has ended before this goes on.
    OnUnlockExpeditions().Forget();
    // Read after the call above, not before it, so that the expeditions just unlocked are
    // completed too.
    const List<ExpeditionIndex> expeditions = User().Latest()->Properties<Properties>()->Expeditions;
    const ExpeditionsWrapper& section = OrBlank(Params().Current<ParamsWrapper>()->Expeditions);
    for (const Shared<ExpeditionValue>& value : section.Values) {
        // Expeditions can still be locked here, for instance those after one without levels, at
        // which the unlocking stops. They are passed over.
        if (!Holds(expeditions, value->Locality)) continue;
        for (const Shared<ExpeditionLevel>& level : section.Levels) {
            // The levels of all expeditions share one list, so those of other localities are
            // skipped. The rest are completed one at a time, in the order of the list.
            if (level->Locality != value->Locality) continue;
            co_await _expeditionsService->LevelCompletedAsync(value->Locality, level->Level);
        }
    }
}

// An expedition's world is not the player's to keep: travelling from it would store it as the game and drop what the
// expedition brought. The way back is the map's home button, which brings the results home.
void ExpeditionsDeveloperTabView::OnGoToVarada() {
    // The tab's own store comes first, and the service's latest one is used when that is empty.
    // With neither there is no expedition to protect, and the request goes out.
    const WorldStore store = _worldStore ? _worldStore : _worldService->LatestInflateUnsafe();
    if (store && store->State()->Type == WorldType::Temporary) {
        // The label is only an extra: the warning is logged and the travel refused whether or not
        // it is found.
        const auto label = _goToVaradaButton->Owner().Find("Label");
        if (label)
            label->GetComponent<Text>()->SetText(Localization().GetString("developer.go-to-varada.on-expedition"));
        Logger().Warning("[Developer]: no travel to another city during an expedition");
        return;
    }
    // Reached without a store or with a world that is not temporary. The tab itself changes
    // nothing in the world.
    _changeCitySubject.OnNext(LocalityType::Varada);
}

}  // namespace Borea
