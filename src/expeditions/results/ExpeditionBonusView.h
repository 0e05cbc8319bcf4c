#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tarnis {
class IStoreService;
struct Product;
}  // namespace Tarnis

namespace Borea {

class ExpeditionOfferView;
class IExpeditionsService;
class IVirtualTimeService;

/// The expedition bonus on the completion screen: its size and countdown while it runs, otherwise its two offers.
class ExpeditionBonusView final : public InjectContextBehaviour {
public:
    /// Seconds between two ticks of the countdown.
    static constexpr double DefaultInterval = 1;

    void Describe(Fields& field) override;

    /// The offer that the player chose; the opener buys it.
    Observable<Shared<Tarnis::Product>> PurchaseListener() const { return _onPurchaseSubject; }

    Task<> RenderAsync();

private:
    void OnDisable() override;
    void RenderBonus();
    void OnIntervalLoop();
    Task<> RenderOffersAsync();

    Ref<SceneObject> _offersLayout;
    Ref<SceneObject> _bonusLayout;
    Ref<SceneObject> _bonusAmountLayout;
    Ref<ExpeditionOfferView> _offer1View;
    Ref<ExpeditionOfferView> _offer2View;
    Ref<Text> _bonusTitleText;
    Ref<Text> _bonusAmountText;
    Ref<Text> _timerText;
    Service<IExpeditionsService> _expeditionsService;
    Service<IVirtualTimeService> _timeService;
    Service<Tarnis::IStoreService> _storeService;
    Subject<Shared<Tarnis::Product>> _onPurchaseSubject;
    Subscription _intervalDisposable;
    SubscriptionGroup _offerClicks;
};

}  // namespace Borea
