#pragma once

#include <vector>

#include "engine/scene/templates/Template.h"
#include "framework/ads/IAdsPlayOnClose.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/activities/Trader.h"
#include "model/activities/TraderValue.h"
#include "model/buildings/BuildingType.h"
#include "model/collectables/CollectableValues.h"
#include "model/store/ShopTypes.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class IOffersUiService;
class IVirtualTimeService;
class TraderCellView;
struct HardPurchase;

struct TraderOverlayContext {
    /// The store that the screen reads and dispatches to.
    WorldStore Store;
    /// Only the trades of this kind of trading post are listed.
    Borea::BuildingType BuildingType = Borea::BuildingType::None;
};

/// The trading post's screen, which lists its trades and runs their countdowns. Every decision is taken from the world
/// as it is at the tap, never from what a row showed.
class TraderOverlay final : public BaseOverlay<TraderOverlayContext>, public IAdsPlayOnClose {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    void OnDestroy() override;
    Task<> RenderAsync(TraderOverlayContext context) override;
    Shared<IAdPlacement> AdsClosePlacement() const override;

    Task<> OnTradeClickListener(TraderValue value);
    Task<> NotEnoughListener(TraderValue value);
    Task<> OnPurchaseMissingResources(TraderValue value, HardPurchase purchase);
    Task<> OnClaimClickListener(TradeItem tradeItem);
    Task<> OnSkipClickListener(TradeItem tradeItem);
    void SkipTimeAd(const TradeItem& tradeItem, int skipSeconds);
    Task<> SkipTimeHard(TradeItem tradeItem, TraderValue value, int requiredHard);
    Task<> OnFreeCollectableClicked(FreeCollectable free);
    void OnRewarded(const Collectable& collectable);
    Task<> OnHardClicked(Collectable collectable);

private:
    void RenderCells();
    /// What is held changed: the prices shown are measured against it again, without rebuilding the rows.
    void RenderPrices();
    void RenderFreeCollectables();
    void StartTrade(const TraderValue& value);
    Shared<TraderValue> FindValue(const std::string& id) const;
    bool HoldsHard(int amount) const;
    Task<> OpenShopAsync(ShopSourceType source);

    Ref<Text> _titleText;
    Ref<Button> _closeButton;
    Template _cellTemplate;
    Ref<SceneObject> _cellsParent;
    Template _freeTemplate;
    Ref<SceneObject> _freeParent;
    Service<IVirtualTimeService> _timeService;
    Service<IOffersUiService> _offersUiService;

    WorldStore _store;
    Borea::BuildingType _buildingType = Borea::BuildingType::None;
    std::vector<Ref<TraderCellView>> _cells;
    SubscriptionGroup _cellSubscriptions;
    Subscription _storeSubscription;
    Subscription _inventorySubscription;
};

}  // namespace Borea
