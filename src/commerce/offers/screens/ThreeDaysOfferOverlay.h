#pragma once

#include <vector>

#include "commerce/offers/OfferContext.h"
#include "commerce/offers/widgets/OfferWidgetParts.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tarnis {
struct IReadOnlyUser;
}

namespace Borea {

class ICollectablesService;
class IOffersUiService;
class IVirtualTimeService;
struct ThreeDaysOfferIndex;

/// One reward of one day; faded and ticked once it has been paid.
class ThreeDaysOfferRewardView final : public InjectContextBehaviour {
public:
    static constexpr float DoneAlpha = 0.5f;

    void Describe(Fields& field) override;
    void Render(const Shared<Collectable>& collectable, bool isDone);

private:
    Ref<Image> _iconImage;
    Ref<Image> _checkImage;
    Ref<Text> _amountText;
    Ref<CanvasGroup> _canvasGroup;
    Service<ICollectablesService> _collectablesService;
};

/// One day of the offer: its rewards, and until they are paid the time left to them.
class ThreeDaysOfferCellView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void Render(const List<Collectable>& rewards, int dayIndex);

    /// Once, when the day's countdown has run out.
    Observable<> ExpireListener() const { return _expireSubject; }

private:
    void OnDisable() override { _countdown.Stop(); }
    void RenderTimer(DateTime purchasedAt, int dayIndex);

    Ref<Text> _titleText;
    Ref<SceneObject> _doneLayout;
    Ref<SceneObject> _timerLayout;
    Ref<Text> _timerText;
    std::vector<Ref<ThreeDaysOfferRewardView>> _rewardViews;
    Service<IVirtualTimeService> _timeService;
    Countdown _countdown;
    Subject<> _expireSubject;
};

/// The offer that pays out on three days. Before it is bought it has a buy button; after, it counts down to each day.
class ThreeDaysOfferOverlay final : public BaseOverlay<OfferContext> {
public:
    static constexpr int DaysCount = 3;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(OfferContext context) override;

    /// The product, when the buy button is pressed. The screen stays open.
    Observable<Shared<Tarnis::Product>> PurchaseListener() const { return _purchaseSubject; }

private:
    void Render(const OfferContext& context);
    void OnPurchaseProduct();
    Task<> OnCloseClick();
    void OnUserUpdated(const Shared<Tarnis::IReadOnlyUser>& user);
    void OnOfferIndexChanged(const Shared<ThreeDaysOfferIndex>& index);
    Task<> OnCellExpired();

    Ref<Button> _buyButton;
    Ref<Button> _closeButton;
    Ref<Text> _buyText;
    Ref<Text> _titleText;
    Ref<SceneObject> _discountLayout;
    Ref<Text> _discountText;
    std::vector<Ref<ThreeDaysOfferCellView>> _dayCells;
    Service<IOffersUiService> _offersUiService;
    Service<IVirtualTimeService> _timeService;
    Subject<Shared<Tarnis::Product>> _purchaseSubject;
    ReactiveProperty<Shared<ThreeDaysOfferIndex>> _offerIndex;
    std::optional<OfferContext> _context;
};

}  // namespace Borea
