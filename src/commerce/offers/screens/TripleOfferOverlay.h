#pragma once

#include <vector>

#include "commerce/offers/widgets/OfferWidgetParts.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/collectables/Collectable.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class IVirtualTimeService;

struct TripleOfferOverlayContext {
    /// The running world's store.
    WorldStore Store;
};

/// One thing that a product of the triple offer gives: a collectable, or the powerful pickaxe for some days.
class TripleOfferRewardView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void RenderCollectable(const Shared<Collectable>& collectable);
    void RenderPickaxe(int days);

private:
    Ref<SceneObject> _collectableLayout;
    Ref<Text> _amountText;
    Ref<SceneObject> _hardIcon;
    Ref<SceneObject> _softIcon;
    Ref<SceneObject> _energyIcon;
    Ref<Image> _collectableIcon;
    Ref<SceneObject> _pickaxeLayout;
    Ref<Text> _damageText;
    Ref<Text> _daysText;
    Service<ICollectablesService> _collectablesService;
};

/// One of the three single products, with its own buy button.
class TripleOfferCellView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    void Render(const Shared<Tarnis::Product>& product);

    Observable<Shared<Tarnis::Product>> PurchaseListener() const { return _purchaseSubject; }

private:
    Ref<Button> _purchaseButton;
    Ref<Text> _purchaseText;
    std::vector<Ref<TripleOfferRewardView>> _rewardViews;
    Subject<Shared<Tarnis::Product>> _purchaseSubject;
    Shared<Tarnis::Product> _product;
};

/// Three products and the bundle of all three, for a window of hours that opening the screen starts.
class TripleOfferOverlay final : public BaseOverlay<TripleOfferOverlayContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(TripleOfferOverlayContext context) override;

    /// The bundle or one product, just before the screen closes.
    Observable<Shared<Tarnis::Product>> PurchaseListener() const { return _purchaseSubject; }

private:
    void OnDisable() override { _countdown.Stop(); }
    Task<> StartTripleOfferAsync();
    void RenderMainProduct(const Shared<Tarnis::Product>& product);
    void RenderTripleProducts(const List<Tarnis::Product>& products);
    void OnIntervalLoop();
    Task<> OnPurchaseProduct(Shared<Tarnis::Product> product);
    Task<> OnCloseClick();

    Ref<Text> _notesText;
    Ref<Text> _mainButtonText;
    Ref<Text> _timerText;
    Ref<SceneObject> _discountLayout;
    Ref<Text> _buyAllText;
    Ref<Text> _discountText;
    Ref<Button> _purchaseButton;
    Ref<Button> _closeButton;
    std::vector<Ref<TripleOfferCellView>> _offerCells;
    Service<IVirtualTimeService> _timeService;
    Subject<Shared<Tarnis::Product>> _purchaseSubject;
    Shared<Tarnis::Product> _mainProduct;
    Countdown _countdown;
};

}  // namespace Borea
