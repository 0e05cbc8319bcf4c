#pragma once

#include <vector>

#include "commerce/offers/IOffersView.h"
#include "commerce/offers/widgets/OfferWidgetParts.h"
#include "ui/widgets/ContextButtonBehaviour.h"

namespace Tarnis {
struct IReadOnlyUser;
}

namespace Borea {

class IOffersService;
class IVirtualTimeService;
struct ThreeDaysOfferIndex;

/// What the three buttons of the HUD's offer columns share: a tap reports the product.
class OffersButtonBase : public ContextButtonBehaviour, public IOffersView {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    Ref<SceneObject> Object() const final { return Ref(&Owner()); }
    Shared<Tarnis::Product> Product() const final { return _product; }
    Observable<Shared<Tarnis::Product>> PurchaseListener() const final { return _purchaseSubject; }
    Observable<Shared<Tarnis::Product>> ExpireListener() const final { return _expireSubject; }

protected:
    void OnDisable() override { _countdown.Stop(); }

    Service<IOffersService> _offersService;
    Service<IVirtualTimeService> _timeService;
    Shared<Tarnis::Product> _product;
    Countdown _countdown;
    Subject<Shared<Tarnis::Product>> _purchaseSubject;
    Subject<Shared<Tarnis::Product>> _expireSubject;
};

/// An offer's picture, its discount and, for an offer of limited time, what is left of it.
class OffersButtonView final : public OffersButtonBase {
public:
    void Describe(Fields& field) override;
    Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType type) override;

private:
    void OnTick();

    Ref<Text> _titleText;
    Ref<SceneObject> _discountLayout;
    Ref<Text> _discountText;
    Ref<SceneObject> _timerLayout;
    Ref<Text> _timerText;
    std::vector<OfferIconLayout> _offerIconLayouts;
};

/// Counts down the triple offer's window, and goes when it has ended.
class TripleOfferButtonView final : public OffersButtonBase {
public:
    void Describe(Fields& field) override;
    Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType type) override;

private:
    void OnTick();

    Ref<Text> _timerText;
};

/// Its title until the offer is bought, then the time to the next day's reward; it goes once all are paid.
class ThreeDaysOfferButtonView final : public OffersButtonBase {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(Shared<Tarnis::Product> product, DisplayType type) override;

private:
    void OnUserUpdated(const Shared<Tarnis::IReadOnlyUser>& user);
    void OnIndexChanged(const Shared<ThreeDaysOfferIndex>& index);
    void OnTick();

    Ref<Text> _titleText;
    Ref<SceneObject> _timerLayout;
    Ref<Text> _timerText;
    /// Tells only of another record: an unchanged one is carried over as the same object.
    ReactiveProperty<Shared<ThreeDaysOfferIndex>> _offerIndex;
};

}  // namespace Borea
