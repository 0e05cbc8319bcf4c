#pragma once

#include <optional>

#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "model/activities/Trader.h"
#include "model/activities/TraderValue.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class CollectableCostView;
class IAssetsService;
class ICollectablesService;
class IVirtualTimeService;
struct World;

/// What a trade gives: its icon, and its amount when more than one.
class TradeResultView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(const Collectable& collectable);
    void Render(const Tool& tool);

private:
    Ref<Image> _icon;
    Ref<Text> _amountText;
    Service<ICollectablesService> _collectablesService;
    Service<IAssetsService> _assetsService;
};

/// The price of a trade that is not running, and its button. A tap is only reported; the screen decides from the world
/// as it is then whether the price is held.
class TradeView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Render(const TraderValue& traderValue, const Shared<World>& state);
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    /// Whether every shown price is held.
    bool RenderCollectables(const TraderValue& traderValue, const Shared<World>& state);

    /// Taps while the shown price was held, and while it was not.
    Observable<TraderValue> TradeClickListener() const { return _tradeSubject; }
    Observable<TraderValue> NotEnoughListener() const { return _notEnoughSubject; }

private:
    void OnClick();

    Ref<Button> _tradeButton;
    Ref<Text> _buttonText;
    std::vector<Ref<CollectableCostView>> _slots;
    TraderValue _value;
    bool _covered = false;
    Subject<TraderValue> _tradeSubject;
    Subject<TraderValue> _notEnoughSubject;
};

/// The countdown of a running trade, then its claim button.
class TradeProgressView final : public InjectContextBehaviour {
public:
    static constexpr double LoopDelay = 0.5;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    void OnDestroy() override;

    void Render(const TraderValue& value, const TradeItem& activeItem);
    void OnIntervalLoop(const TraderValue& value, const TradeItem& item);

    Observable<TradeItem> ClaimClickListener() const { return _claimSubject; }
    Observable<TradeItem> SkipClickListener() const { return _skipSubject; }

private:
    Ref<Image> _progressImage;
    Ref<SceneObject> _timerGroup;
    Ref<Button> _claimButton;
    Ref<Text> _claimText;
    Ref<Button> _skipButton;
    Ref<Text> _skipText;
    Ref<Text> _progressLabel;
    Ref<Text> _timerText;
    Service<IVirtualTimeService> _timeService;
    Service<IMultiChannelAudioService> _audioService;
    Subscription _interval;
    TradeItem _item;
    float _minSkipSeconds = 0;
    Subject<TradeItem> _claimSubject;
    Subject<TradeItem> _skipSubject;
};

/// One row of the trading post: what it gives, and either its price or its countdown.
class TraderCellView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void RenderValue(const TraderValue& value, const Shared<World>& state, bool isLocked);
    /// Shows the price against what is held now, when the row shows its price.
    void RenderPrice(const Shared<World>& state);

    Observable<TraderValue> TradeClickListener() const;
    Observable<TraderValue> NotEnoughListener() const;
    Observable<TradeItem> ClaimClickListener() const;
    Observable<TradeItem> SkipClickListener() const;

    /// Running, open and not yet due.
    bool SkipTimeAvailable() const { return _skipTimeAvailable; }
    void SetSkipTimeAvailable(bool available) { _skipTimeAvailable = available; }

private:
    Ref<TradeResultView> _resultView;
    Ref<TradeProgressView> _progressView;
    Ref<TradeView> _tradeView;
    Ref<SceneObject> _lockedCover;
    Service<IVirtualTimeService> _timeService;
    bool _skipTimeAvailable = false;
    std::optional<TraderValue> _value;
};

/// A giveaway of the trading post, for an advert or for hard currency.
class TraderFreeCollectableView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Render(const Collectable& collectable);
    Observable<> AdClickListener() const { return _clickSubject; }

private:
    Ref<Button> _button;
    Ref<Text> _label;
    Ref<Image> _image;
    Ref<Text> _amountText;
    Service<ICollectablesService> _collectablesService;
    Subject<> _clickSubject;
};

}  // namespace Borea
