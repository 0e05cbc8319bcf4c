/*
 * Shows a quest's rewards as a row of cells and grants them when the player claims. RenderAsync
 * stores the quest that the claim later reads, so it must run before a tap can be handled. A claim
 * first checks the user's records, then completes the quest through the service, and only after
 * that dispatches the rewards to the world store, so a failed completion grants nothing.
 */
#include "expeditions/results/ExpeditionQuestRewardsOverlay.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/results/ExpeditionCompleteView.h"
#include "framework/localization/ILocalizationService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldService.h"

namespace Borea {

void ExpeditionQuestRewardsOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("rewardsText", _rewardsText);
    field("viewTemplate", _viewTemplate);
    field("rewardsParent", _rewardsParent);
    field("claimButton", _claimButton);
    field("claimText", _claimText);
    field.Inject("_worldService", _worldService);
    field.Inject("_expeditionsService", _expeditionsService);
}

void ExpeditionQuestRewardsOverlay::OnInjectComplete() {
    _claimText->SetText(Localization().GetString("claim"));
    _titleText->SetText(Localization().GetString("expedition.quest.reward"));
    _rewardsText->SetText(Localization().GetString("expedition.quest.your.reward"));
    _claimButton->ClickListener().Subscribe(this, [this] { return OnClaimClick(); });
}

Task<> ExpeditionQuestRewardsOverlay::RenderAsync(Shared<ExpeditionQuest> quest) {
    // Cells of an earlier render go first, or the row would show both quests' rewards.
    for (const Ref<SceneObject>& child : _rewardsParent->Owner().Children()) child->Destroy();
    _currentQuest = std::move(quest);
    for (const Shared<Collectable>& reward : _currentQuest->Rewards) {
        _viewTemplate.Instantiate<ExpeditionCompleteView>(_rewardsParent->Owner())->Render(reward, false);
    }
    // Not awaited, so rendering ends without waiting for the scroll.
    AutoScrollTo().Forget();
    co_return;
}

// Waits one frame before measuring, because the new cells have to be laid out before the row's
// width is right. A row 1200 wide with 12 cells overflows by 300 and moves to -300 in 0.6 seconds;
// a row 700 wide gives -200 and so stays at 0.
Task<> ExpeditionQuestRewardsOverlay::AutoScrollTo() {
    co_await NextFrame(DestroyToken());
    const float overflow = _rewardsParent->Width() - ViewportWidth;
    const float duration = static_cast<float>(_rewardsParent->Owner().Children().size()) * ScrollMultiplier;
    Tweens::AnchoredMove(_rewardsParent, Axis::X, overflow > 0 ? -overflow : 0, duration).SetEase(Ease::OutCirc);
}

// Reads the user's latest properties at the moment of the call instead of the quest object,
// finding the record by locality and then the entry by quest id. A missing entry counts as not
// open, just as a completed one does.
bool ExpeditionQuestRewardsOverlay::IsQuestOpen() const {
    const auto records = User().Latest()->Properties<Properties>()->Expeditions;
    const auto record = FirstOrDefault(records, Where(&ExpeditionIndex::Locality, _currentQuest->Locality));
    const auto entry = FirstOrDefault(OrBlank(record).Quests, HasId(_currentQuest->Id));
    return entry && !entry->Completed;
}

Task<> ExpeditionQuestRewardsOverlay::OnClaimClick() {
    // A second tap while the first is saved would grant the rewards twice.
    if (_isClaiming) co_return;
    _isClaiming = true;
    // Rewards are granted once, with the quest's completion: a quest that is done already, or is not held at all, has
    // nothing left to give.
    if (!IsQuestOpen()) {
        Logger().Warning(Format("[Expeditions]: The quest {0} is not open, so its rewards are not granted again",
                                _currentQuest->Id));
        co_return co_await CloseAsync();
    }
    // Taken before the await, so the rewards go to the world that was current when the player
    // tapped, even if another becomes the latest during the save.
    const WorldStore store = _worldService->LatestInflateUnsafe();
    try {
        co_await _expeditionsService->QuestCompleteAsync(_currentQuest->Id);
    } catch (...) {
        // Frees the button for another attempt after a failure; the exception still reaches the
        // caller, and no reward has been dispatched yet.
        _isClaiming = false;
        throw;
    }
    if (!store) co_return co_await CloseAsync();

    // Each inventory gets one update, in the order in which the rewards first name it.
    std::vector<InventoryType> inventories;
    for (const Shared<Collectable>& reward : _currentQuest->Rewards) {
        if (!Contains(inventories, AsInventoryType(reward->Type))) inventories.push_back(AsInventoryType(reward->Type));
    }
    // Rewards of types A, B and C, where A and C belong to one inventory and B to another, give
    // two updates: A with C, then B.
    for (const InventoryType inventory : inventories) {
        List<Collectable>::Vector group;
        for (const Shared<Collectable>& reward : _currentQuest->Rewards) {
            if (AsInventoryType(reward->Type) == inventory) group.push_back(reward);
        }
        if (!group.empty()) {
            store->Dispatch(InventoryUpdated{inventory, UpdateType::Add, ResourceSourceType::ExpeditionQuest,
                                             List<Collectable>(std::move(group))});
        }
    }
    // Sent after the inventory updates, so whatever reacts to the trigger finds the rewards
    // already dispatched.
    store->Dispatch(TriggerCompleted{"chest"});
    co_await CloseAsync();
}

}  // namespace Borea
