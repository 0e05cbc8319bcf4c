/*
 * Draws one row of the trading post: what the trade gives, and with it either the price and its
 * trade button or the countdown and its skip and claim buttons. TraderCellView chooses between the
 * two by looking for the offer's id among the running trades, then hands the data to that child
 * view. Taps travel the other way: the child sends its last rendered value or item through a
 * subject, and the cell passes that stream on. Nothing here changes the world; acting on a tap is
 * left to the subscriber. A separate small view shows a free gift and reports its tap without a
 * value.
 */
#include "activities/trading/TradeViews.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/collectables/CollectableCostView.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

float SecondsSince(const IVirtualTimeService& clock, const DateTime& at) {
    return static_cast<float>(clock.Since(at).TotalSeconds());
}

}  // namespace

void TradeResultView::Describe(Fields& field) {
    field("icon", _icon);
    field("amountText", _amountText);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_assetsService", _assetsService);
}

void TradeResultView::Render(const Collectable& collectable) {
    _icon->SetSprite(_collectablesService->FindSprite(collectable.Type));
    _amountText->SetText(Format("{0}", collectable.Amount));
    // An amount of 1 hides the number, while 3 shows "3".
    _amountText->Owner().SetActive(collectable.Amount > 1);
}

// A tool is shown without a number, so the text is switched off in case an earlier render left it
// on.
void TradeResultView::Render(const Tool& tool) {
    _icon->SetSprite(_assetsService->ToolIcon(tool.Type, 0));
    _amountText->Owner().SetActive(false);
}

void TradeView::Describe(Fields& field) {
    field("tradeButton", _tradeButton);
    field("buttonText", _buttonText);
    field("slots", _slots);
}

void TradeView::OnInjectComplete() {
    _buttonText->SetText(Localization().GetString("trader.button"));
    // Subscribed once here rather than in Render, so that drawing the row again does not make one
    // tap count twice.
    _tradeButton->ClickListener().Subscribe(this, &TradeView::OnClick);
}

// Keeps the value and the result of the price check together, because OnClick reads both later.
void TradeView::Render(const TraderValue& traderValue, const Shared<World>& state) {
    _value = traderValue;
    _covered = RenderCollectables(traderValue, state);
}

// Walks the slots, not the prices, so that slots left over are switched off: with two prices and
// four slots, the last two are hidden. A missing price does not end the loop, since the slots
// after it must still be drawn. Needing 5 and 3 while holding 5 and 2 draws both slots and returns
// false.
bool TradeView::RenderCollectables(const TraderValue& traderValue, const Shared<World>& state) {
    const CompositeCollectable held = CombinedInventory(*state);
    bool covered = true;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Ref<CollectableCostView>& slot = _slots[i];
        if (i >= traderValue.RequiredCollectables.size()) {
            slot->Owner().SetActive(false);
            continue;
        }
        const Shared<Collectable>& price = traderValue.RequiredCollectables[static_cast<std::ptrdiff_t>(i)];
        slot->Owner().SetActive(true);
        const int amount = held.Safe(price->Type);
        slot->Render(*price, amount, state);
        covered = covered && amount >= price->Amount;
    }
    return covered;
}

// The flag comes from the last render, so it can lag behind the world; it picks which listener
// hears the tap and decides nothing more.
void TradeView::OnClick() {
    (_covered ? _tradeSubject : _notEnoughSubject).OnNext(_value);
}

void TradeProgressView::Describe(Fields& field) {
    field("progressImage", _progressImage);
    field("timerGroup", _timerGroup);
    field("claimButton", _claimButton);
    field("claimText", _claimText);
    field("skipButton", _skipButton);
    field("skipText", _skipText);
    field("progressLabel", _progressLabel);
    field("timerText", _timerText);
    field.Inject("_timeService", _timeService);
    field.Inject("_audioService", _audioService);
}

void TradeProgressView::OnInjectComplete() {
    // The handlers read _item at the tap instead of capturing it, so they report the trade
    // rendered last.
    _claimButton->ClickListener().Subscribe(this, [this] { _claimSubject.OnNext(_item); });
    _skipButton->ClickListener().Subscribe(this, [this] { _skipSubject.OnNext(_item); });
    _minSkipSeconds = Params().Current<ParamsWrapper>()->Values->Default->AdsEnableSkipSeconds;
    _progressLabel->SetText(Localization().GetString("trader.progress"));
    _skipText->SetText(Localization().GetString("skip"));
    _claimText->SetText(Localization().GetString("claim"));
}

// The interval calls back into this view, so it must end with it, and the looped track has to be
// stopped explicitly.
void TradeProgressView::OnDestroy() {
    _interval.Dispose();
    _audioService->StopTrack(AudioTrackType::TradingPostTimer, false);
}

void TradeProgressView::Render(const TraderValue& value, const TradeItem& activeItem) {
    _item = activeItem;
    _audioService->PlayTrackLooped(AudioTrackType::TradingPostTimer);
    _interval.Dispose();
    // The arguments are references, so the callback captures copies that last as long as the
    // countdown. The previous interval is disposed first, or two countdowns would write to the
    // same texts.
    _interval = Interval(LoopDelay).Subscribe(this, [this, value, activeItem] { OnIntervalLoop(value, activeItem); });
    // Draws at once instead of leaving old contents up until the first tick. It must come after
    // the interval is stored: a trade that is already due disposes the interval in this call, and
    // one created afterwards would keep ticking.
    OnIntervalLoop(value, activeItem);
}

// Recomputes everything from the start time on each tick, so late ticks add no drift. With a total
// of 600 s and 150 s elapsed, the text shows 450 s and the image is filled to 0.25.
void TradeProgressView::OnIntervalLoop(const TraderValue& value, const TradeItem& item) {
    const float elapsed = SecondsSince(*_timeService, item.StartedAt);
    const auto total = static_cast<float>(value.TradeTimeSeconds);
    if (elapsed >= total) {
        // Ending the interval here makes the claim sound play once per render and not on every
        // further tick.
        _interval.Dispose();
        _audioService->StopTrack(AudioTrackType::TradingPostTimer, false);
        _audioService->PlayTrack(AudioTrackType::TradingClaimButtonAppear);
        _timerGroup->SetActive(false);
        _claimButton->Owner().SetActive(true);
        _skipButton->Owner().SetActive(false);
        return;
    }
    _timerText->SetText(_timeService->DefaultFormat(TimeSpan::FromSeconds(total - elapsed)));
    _progressImage->SetFill(elapsed / total);
    _timerGroup->SetActive(true);
    _claimButton->Owner().SetActive(false);
    // Compares the limit with the whole length of the trade, not with the time left, so the button
    // does not vanish near the end. With a limit of 60, a trade of 30 s never shows it and one of
    // 60 s does.
    _skipButton->Owner().SetActive(_minSkipSeconds <= total);
}

void TraderCellView::Describe(Fields& field) {
    field.Required("resultView", _resultView);
    field.Required("progressView", _progressView);
    field.Required("tradeView", _tradeView);
    field("lockedCover", _lockedCover);
    field.Inject("_timeService", _timeService);
}

void TraderCellView::RenderValue(const TraderValue& value, const Shared<World>& state, bool isLocked) {
    Shared<TradeItem> running;
    // A world without trader data counts as having no running trades, so the row shows its price.
    if (state->Trader) {
        for (const Shared<TradeItem>& item : state->Trader->ActiveItems) {
            if (item->Id == value.Id) {
                running = item;
                break;
            }
        }
    }
    _value = value;
    _lockedCover->SetActive(isLocked);
    if (value.Collectable) _resultView->Render(*value.Collectable);
    if (value.Tool) _resultView->Render(*value.Tool);
    // A locked row may still be running and then shows its countdown, but it does not count as a
    // chance to skip time. Neither does a trade whose time is up.
    _skipTimeAvailable = running && !isLocked &&
                         SecondsSince(*_timeService, running->StartedAt) < static_cast<float>(value.TradeTimeSeconds);

    _progressView->Owner().SetActive(running != nullptr);
    _tradeView->Owner().SetActive(running == nullptr);
    if (running) {
        _progressView->Render(value, *running);
    } else {
        _tradeView->Render(value, state);
    }
}

// A running trade has its price view switched off and is left alone. Before the first RenderValue
// there is no value, and the call does nothing.
void TraderCellView::RenderPrice(const Shared<World>& state) {
    if (_value && _tradeView->Owner().ActiveSelf()) _tradeView->Render(*_value, state);
}

// The four listeners hand out the children's streams directly, so a subscription holds whichever
// child is showing.
Observable<TraderValue> TraderCellView::TradeClickListener() const {
    return _tradeView->TradeClickListener();
}
Observable<TraderValue> TraderCellView::NotEnoughListener() const {
    return _tradeView->NotEnoughListener();
}
Observable<TradeItem> TraderCellView::ClaimClickListener() const {
    return _progressView->ClaimClickListener();
}
Observable<TradeItem> TraderCellView::SkipClickListener() const {
    return _progressView->SkipClickListener();
}

void TraderFreeCollectableView::Describe(Fields& field) {
    field("button", _button);
    field("label", _label);
    field("image", _image);
    field("amountText", _amountText);
    field.Inject("_collectablesService", _collectablesService);
}

void TraderFreeCollectableView::OnInjectComplete() {
    _label->SetText(Localization().GetString("take"));
    _button->ClickListener().Subscribe(this, [this] { _clickSubject.OnNext(); });
}

void TraderFreeCollectableView::Render(const Collectable& collectable) {
    // The plus sign is shown for an amount of 1 too, unlike in the result of a trade.
    _amountText->SetText(Format("+{0}", collectable.Amount));
    _image->SetSprite(_collectablesService->FindSprite(collectable.Type));
}

}  // namespace Borea
