#pragma once

#include "base/Subject.h"
#include "framework/overlays/IOverlay.h"
#include "framework/store/IFilter.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"
#include "model/store/ShopTypes.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingItemAppearBehaviour;
class IAssetsService;
class IOffersUiService;
class IStoreApplyService;
class IVirtualTimeService;
class SinkColliderBehaviour;

/// A stand in the world that sells the offer of one type. It shows while the store lists such a product outside its
/// rollback, opens the offer's screen while the character stands in it, and hides once it has sold.
class OfferBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    void OnInitialized() override;
    void OnDestroy() override;

    Task<> UpdateAvailability();
    Task<Shared<Product>> FetchProduct();
    Task<Shared<IFilter>> LocalFilterAsync();
    TimeSpan RollbackLeft(const Shared<Product>& product) const;
    Task<> OnActivate(bool entered);
    Task<> ApplyPurchase(Shared<Product> product);
    void PurchaseResult(const Shared<Product>& product, ShopSourceType source, PurchaseResultType result);
    void Hide();

    OfferType _type{};
    Ref<SceneObject> _root;
    Ref<SceneObject> _viewRoot;
    Ref<BuildingItemAppearBehaviour> _appearBehaviour;
    Ref<SinkColliderBehaviour> _sinkCollider;
    Service<IVirtualTimeService> _timeService;
    Service<IStoreApplyService> _applyService;
    Service<IAssetsService> _assetsService;
    Service<IOffersUiService> _offersUiService;

    ReactiveProperty<std::string> _activeQuestProperty;
    ReactiveProperty<int> _purchasesCountProperty;
    Shared<Product> _product;
    Subscription _disposable;
    Ref<IOverlayBase> _overlay;
    /// Whether the character stands in the trigger, so that a screen that opens late is closed again.
    bool _inside = false;
};

}  // namespace Borea
