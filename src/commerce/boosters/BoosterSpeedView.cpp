/*
 * Drives the button that drinks a speed potion, or leads to the shop when none is held. World
 * observers copy the active quest and the potion entry into properties, and these, together with
 * the booster's update signal, run OnUpdate. OnUpdate redraws everything, while the interval
 * signal redraws only the countdown. A press with a potion in hand is merely announced through
 * ClickListener, so the potion is not used up here.
 */
#include "commerce/boosters/BoosterSpeedView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/boosters/BoosterFormat.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/quests/QuestValueKinds.h"
#include "model/world/World.h"
#include "world/IWorldService.h"
#include "world/boosters/IBoosterService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void BoosterSpeedView::Describe(Fields& field) {
    field("button", _button);
    field("amountText", _amountText);
    field("badge", _badge);
    field("pointer", _pointer);
    field("progressFill", _progressFill);
    field("progressText", _progressText);
    field.Inject("_worldService", _worldService);
    field.Inject("_timeService", _timeService);
    field.Inject("_boosterService", _boosterService);
}

void BoosterSpeedView::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, &BoosterSpeedView::OnButtonClick);
    Owner().SetActive(false);
}

void BoosterSpeedView::OnInitialized() {
    EnsureInjected();
    Observe([](const World& world) {
        // Without a journal the id is an empty string, which keeps the selector valid before any
        // quest exists.
        return world.Journal ? world.Journal->ActiveQuestId : std::string{};
    }).Subscribe(this, [this](const std::string& questId) { _questProperty.SetValue(questId); });
    Observe([](const World& world) {
        // The combined inventory may hold no speed potion. The property then holds null, which
        // PotionAmount reads as 0.
        return FirstOrDefault(CombinedInventory(world), Where(&Collectable::Type, CollectableType::PotionSpeed));
    }).Subscribe(this, [this](const Shared<Collectable>& potion) { _collectableProperty.SetValue(potion); });
    _questProperty.Subscribe(this, [this](const std::string&) { OnUpdate(); });
    _collectableProperty.Subscribe(this, [this](const Shared<Collectable>&) { OnUpdate(); });
    _boosterService->UpdatedListener().Subscribe(this, [this](BoosterType) { OnUpdate(); });
    _boosterService->IntervalRefreshListener().Subscribe(this, [this](BoosterType) { OnIntervalLoop(); });
}

int BoosterSpeedView::PotionAmount() const {
    const Shared<Collectable> potion = _collectableProperty.Value();
    return potion ? potion->Amount : 0;
}

void BoosterSpeedView::OnUpdate() {
    // A booster that is not enabled leaves the view as it is, so it stays hidden from
    // OnInjectComplete until enabling is followed by an update.
    if (!_boosterService->Enabled(BoosterType::Speed)) return;
    // An update of a visible view must not replay the entrance, hence the check.
    if (!Owner().ActiveSelf()) ShowBounce(Owner());
    _amountText->SetText(Format("{0}", PotionAmount()));
    // The badge is the one optional part here: a view without it still shows the amount text.
    if (_badge) _badge->SetActive(PotionAmount() > 0);
    // No press gets through while a potion is working, so neither the click signal nor the shop
    // can be triggered then.
    _button->SetInteractable(!_boosterService->Active(BoosterType::Speed));
    RenderPointer();
    // Draws the countdown at once instead of leaving it stale until the next interval signal.
    OnIntervalLoop();
}

// Points at the button only while the active quest asks the player to use a speed potion. A
// missing quest, another action or another target hides the pointer.
void BoosterSpeedView::RenderPointer() {
    const JournalQuery query{State()->Journal, *Params().Current<ParamsWrapper>()};
    const Shared<QuestValue>& quest = query.Quest();
    bool shown = false;
    // The target kind is checked before the value is read as a CollectableQuestValue, and the
    // result is still tested for null.
    if (quest && quest->ActionType == ActionType::Use && quest->TargetValueType == TargetValueType::Collectable) {
        const auto goal = quest->TargetValueAs<CollectableQuestValue>();
        shown = goal && goal->Value && goal->Value->Type == CollectableType::PotionSpeed;
    }
    _pointer->SetActive(shown);
}

void BoosterSpeedView::OnIntervalLoop() {
    const bool active = _boosterService->Active(BoosterType::Speed);
    // Fill and text are hidden through their own objects, so the button and the amount stay
    // visible when no booster runs.
    _progressFill->Owner().SetActive(active);
    _progressText->Owner().SetActive(active);
    if (!active) return;
    const float left = _boosterService->SecondsLeft(BoosterType::Speed);
    const float duration =
        PlayerExtensions::Duration(Params().Current<ParamsWrapper>()->Character->Boosters, BoosterType::Speed);
    // With 45 of 180 seconds left the fill is 0.25. A duration of zero would divide by zero, so it
    // gives an empty fill.
    _progressFill->SetFill(duration > 0 ? left / duration : 0);
    _progressText->SetText(FormatBoosterCountdown(left));
}

Task<> BoosterSpeedView::OnButtonClick() {
    if (PotionAmount() > 0) {
        _onClickSubject.OnNext();
        // Hides the hint at once after the press; the next OnUpdate works it out again from the
        // quest.
        _pointer->SetActive(false);
        co_return;
    }
    // With no potion held, the press opens the shop on speed potions.
    co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {AsStore(), CollectableType::PotionSpeed, ShopSourceType::BoosterClicked, ShopOpenType::Forced});
}

}  // namespace Borea
