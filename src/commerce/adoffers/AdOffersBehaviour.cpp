/*
 * Runs the cycle that brings advert bubbles to the home HUD. A quiet delay opens a window by
 * setting `_triggersActive`; while it is open, a time-out, a new quest or a shortage calls
 * `TriggerNext`, which picks a trigger and a collectable through `AdOfferRules`. A successful pick
 * closes the window and leads to a bubble, whose expiry or watched advert starts the delay anew.
 * Each timer's old subscription is disposed before a new one replaces it, so at most one of each
 * kind runs.
 */
#include "commerce/adoffers/AdOffersBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "commerce/adoffers/AdOfferRules.h"
#include "commerce/adoffers/AdOfferView.h"
#include "commerce/ads/AdRewards.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "ui/collectables/ICollectablesUiService.h"

namespace Borea {

void AdOffersBehaviour::Describe(Fields& field) {
    field("adOffersParent", _adOffersParent);
    field("adOfferTemplate", _adOfferTemplate);
    field.Inject("_collectablesUiService", _collectablesUiService);
}

void AdOffersBehaviour::OnInitialized() {
    _triggersActive = false;
    StartDelay();
    Observe([](const World& world) {
        return world.Journal ? world.Journal->ActiveQuestId : std::string{};
    }).Subscribe(this, [this](const std::string& questId) { _questIdProperty.SetValue(questId); });
    // `Skip(1)` drops the first value the property hands out, so that only later ones count as a
    // new quest. A change that comes while the window is closed is dropped, not kept for later.
    _questIdProperty.Skip(1).Where([this](const std::string&) { return _triggersActive; }).Subscribe(this, [this] {
        return OnQuestChanged();
    });
    _collectablesUiService->NotEnoughListener()
        .Where([this](const List<Collectable>&) { return _triggersActive; })
        .Subscribe(this, &AdOffersBehaviour::OnNotEnough);
}

void AdOffersBehaviour::OnDestroy() {
    _timeoutDisposable.Dispose();
    _delayDisposable.Dispose();
}

// Leaves `_triggersActive` alone: it is cleared at start-up and by `TriggerNext` before a bubble
// is shown. The length is read at each start, so changed parameters hold from the next delay on.
void AdOffersBehaviour::StartDelay() {
    const float delay = Params().Current<ParamsWrapper>()->Values->Default->DelayTriggeredAfterSeconds;
    _delayDisposable.Dispose();
    _delayDisposable = Timer(delay).Subscribe(this, &AdOffersBehaviour::ActivateTriggers);
    _debugTextRefreshSubject.OnNext({"Delay", delay});
}

// Starts the time-out together with the window, so that an offer can come even if no quest changes
// and nothing runs short.
void AdOffersBehaviour::ActivateTriggers() {
    _triggersActive = true;
    StartTimeOut();
}

void AdOffersBehaviour::StartTimeOut() {
    const float timeout = Params().Current<ParamsWrapper>()->Values->Default->TimeOutTriggeredAfterSeconds;
    _timeoutDisposable.Dispose();
    _timeoutDisposable = Timer(timeout).Subscribe(this, &AdOffersBehaviour::TimeoutExpired);
    _debugTextRefreshSubject.OnNext({"Timeout", timeout});
}

Task<> AdOffersBehaviour::TimeoutExpired() {
    // A pick that fails must not end the cycle: only a shown offer closes the window.
    try {
        co_await TriggerNext(AdOfferTriggerType::TimeoutElapsed, {});
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        Logger().Error(std::current_exception());
    }
    // A flag that is still set means that the pick gave nothing or failed, so the time-out starts
    // again. Once an offer was picked the flag is clear, and the next window comes from the delay
    // instead.
    if (IsAlive() && _triggersActive) StartTimeOut();
}

Task<> AdOffersBehaviour::OnQuestChanged() {
    return TriggerNext(AdOfferTriggerType::QuestStarted, FetchQuestRequiredCollectables());
}

// The missing kinds themselves serve as the required ones; what the quest needs is not added to
// them.
Task<> AdOffersBehaviour::OnNotEnough(List<Collectable> missing) {
    std::vector<CollectableType> types;
    for (const Shared<Collectable>& collectable : missing) types.push_back(collectable->Type);
    return TriggerNext(AdOfferTriggerType::SinkNotEnoughTriggered, std::move(types));
}

// When no trigger fits the quest index or no candidate has a weight, the window and a running
// time-out stay as they are, and a later event may try again.
Task<> AdOffersBehaviour::TriggerNext(AdOfferTriggerType type, std::vector<CollectableType> requiredCollectables) {
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    const int questIndex = JournalQuery{State()->Journal, *params}.Index();
    const Shared<AdOfferTrigger> trigger = AdOfferRules::FindTrigger(params->Collectables->Triggers, type, questIndex);
    if (!trigger) co_return;
    const Shared<Collectable> collectable = FetchCollectable(*trigger, requiredCollectables);
    if (!collectable) co_return;

    // The window closes before the await, so that no other trigger can start a second bubble
    // during the display delay.
    _timeoutDisposable.Dispose();
    _triggersActive = false;
    co_await ShowOfferAsync(trigger, collectable);
}

// Both arguments are taken by value: the coroutine still reads them after the display delay, and
// the click handler keeps the collectable for longer.
Task<> AdOffersBehaviour::ShowOfferAsync(Shared<AdOfferTrigger> trigger, Shared<Collectable> collectable) {
    try {
        const float delay = trigger->DisplayDelayRangeSeconds ? trigger->DisplayDelayRangeSeconds->RandomFloat() : 0;
        _debugTextRefreshSubject.OnNext({"Display Delay", delay});
        // Destroying this behaviour cancels the delay. `Cancelled` is then passed on rather than
        // logged as an error.
        co_await Delay(delay, DestroyToken());

        const Ref<AdOfferView> bubble = _adOfferTemplate.Instantiate<AdOfferView>(_adOffersParent);
        bubble->Render(collectable, trigger->VisibleDelaySeconds);
        bubble->ClickListener().Subscribe(bubble.Get(),
                                          [this, bubble, collectable] { return OnOfferClicked(bubble, collectable); });
        bubble->ExpireListener().Subscribe(bubble.Get(),
                                           [this](const Ref<AdOfferView>& view) { OnOfferExpired(view); });
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        Logger().Error(std::current_exception());
    }
}

std::vector<CollectableType> AdOffersBehaviour::FetchQuestRequiredCollectables() const {
    return AdOfferRules::QuestRequiredCollectables(*State(), *Params().Current<ParamsWrapper>());
}

Shared<Collectable> AdOffersBehaviour::FetchCollectable(const AdOfferTrigger& trigger,
                                                        const std::vector<CollectableType>& required) const {
    // The rules expect a draw from a closed range, hence the `max + 1` for a `Range` that leaves
    // out its upper end: a draw from 1 to 5 asks for `Range(1, 6)`.
    return AdOfferRules::PickCollectable(trigger, required, Params().Current<ParamsWrapper>()->Collectables->Ads,
                                         [](int min, int max) { return SharedRandom::Range(min, max + 1); });
}

Task<> AdOffersBehaviour::OnOfferClicked(Ref<AdOfferView> bubble, Shared<Collectable> collectable) {
    try {
        const AddOfferedCollectablesReward placement;
        Analytics().Event(RewardedOffer{placement});
        // Without a reward the method ends here, and the bubble is neither removed nor the delay
        // started.
        if (!co_await _advert.WatchAsync(Ads(), Ui(), placement, [this] { return IsAlive(); })) co_return;
        // The reward is dispatched first, so it does not depend on the steps below.
        Dispatch(AdRewardAdded(collectable));
        // The bubble may have expired while the advert played, hence the check.
        if (bubble) bubble->Owner().Destroy();
        StartDelay();
        // The next quiet delay already runs while this is awaited.
        co_await _collectablesUiService->AppendAsync(List<Collectable>{collectable});
    } catch (...) {
        // An advert that fails leaves the bubble as it was.
    }
}

void AdOffersBehaviour::OnOfferExpired(const Ref<AdOfferView>& bubble) {
    if (bubble) bubble->Owner().Destroy();
    StartDelay();
}

}  // namespace Borea
