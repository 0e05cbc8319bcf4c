#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <queue>

#include "buildings/views/UpgradeViewContext.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"
#include "model/store/ShopTypes.h"
#include "presentation/render/RenderExtensions.h"
#include "scene/hud/CoreUiContext.h"
#include "ui/collectables/ICollectablesView.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Tarnis {
class IVeloraService;
}

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class AdOffersBehaviour;
class AppendCollectablesView;
class BoosterPowerfulView;
class BoosterSpeedView;
class ChangeCityView;
class CollectablesView;
class ComingSoonBehaviour;
class IBoosterService;
class ICollectablesCacheService;
class ICutscenesService;
class IOffersService;
class IStoreApplyService;
class ICollectablesUiService;
class IOffersUiService;
class IRenderService;
class NotificationsBehaviour;
class PeopleCountView;
class PeopleHungerView;
class UiDebugView;
class UpgradeItemLayoutView;
struct HardPurchase;
struct Properties;
struct Sink;
struct SinkContact;

/// The HUD of the two cities. It is the store of its parts, and pays for the upgrades that the buildings ask for.
class CoreDefaultUiBehaviour final : public StoreBehaviour, public ICollectablesViewOverlay {
public:
    using Callback = std::function<void()>;

    // Seconds.
    static constexpr double EntryOfferDelay = 1;
    static constexpr float FreezingVfxShowDuration = 1.5f;
    static constexpr float FreezingVfxHideDuration = 0.5f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    void Initialize(WorldStore store, CoreUiContext uiContext);

    Observable<> ChangeCityListener() const;
    ICollectablesView& CollectablesView() const override;

    // The presentations at the start of a scene, in their order. The two permissions also reach a HUD that is off.
    void TryPresentEntryOffer(Callback onFinished);
    Task<> PresentComingSoonOnStart(Callback onFinished);
    void AllowComingSoonPresent();
    void AllowInGameNotificationsPresent();

    /// Frosts the screen's edges unless the character is near a lit bonfire.
    void RenderNearBonfire(bool isNearBonfire);
    /// The player must have one.
    void UseSpeedPotion();

    /// Pays for the next level, offering to buy what is missing, and starts the upgrade.
    Task<> UpgradeClicked(UpgradeViewContext context);
    void OnCostClicked(const FocusTarget& target);

private:
    // CoreDefaultUiBehaviour.cpp: the wiring, and what is shown.
    void OnInitialized() override;
    void OnDestroy() override;
    void InitializeParts();
    void FollowCollectables();
    void FollowBadges();
    void FollowCharacterSink();
    void RenderProperties(const Properties& properties);
    void RenderCollectables();
    void OnSinkContact(const SinkContact& contact);
    void OnCharacterSinkChanged(const Shared<Sink>& sink);
    void ClearSinkPriority();
    /// Ends when the shop closes.
    Task<> OpenShopAsync(CollectableType section, ShopSourceType source, ShopOpenType openType);

    // CoreDefaultUiOffers.cpp: the offer columns, the entry offers and what is bought from them.
    using EntryQueue = std::shared_ptr<std::queue<Shared<Product>>>;
    void FollowOffers();
    void RefreshOffersOnChange(const Properties& properties);
    void OnDisable() override;
    Task<> TryRefreshOffers();
    void OnOfferClick(const Shared<Product>& product, DisplayType displayType);
    Task<> PresentEntryOffers(Callback onFinished);
    Task<> PresentNextEntryOffer(EntryQueue queue, Callback onFinished);
    Task<> ApplyPurchase(Shared<Product> product, ShopSourceType sourceType);
    void PurchaseResult(const Shared<Product>& product, ShopSourceType sourceType, PurchaseResultType resultType);
    void RefreshBooster(const Shared<Product>& product);

    // CoreDefaultUiUpgrades.cpp: paying for upgrades. Both answer whether something was bought.
    Task<bool> OnMissingResources(List<Collectable> missing);
    Task<bool> PurchaseMissingCollectables(HardPurchase purchase);

    Ref<Button> _settingsButton;
    Ref<Button> _softButton;
    Ref<Button> _hardButton;
    Ref<Button> _shopButton;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _freezingVfx;
    Ref<SceneObject> _leftOffersParent;
    Ref<SceneObject> _rightOffersParent;
    Ref<Borea::CollectablesView> _collectablesBar;
    Ref<AppendCollectablesView> _counters;
    Ref<PeopleCountView> _peopleCountView;
    Ref<PeopleHungerView> _peopleHungerView;
    Ref<UpgradeItemLayoutView> _pickaxeView;
    Ref<ChangeCityView> _changeCityView;
    Ref<ComingSoonBehaviour> _comingSoon;
    Ref<NotificationsBehaviour> _notifications;
    Ref<UiDebugView> _debugView;
    Ref<BoosterPowerfulView> _boosterPowerfulView;
    Ref<BoosterSpeedView> _boosterSpeedView;
    Ref<AdOffersBehaviour> _adOffersBehaviour;

    Service<IRenderService> _renderService;
    Service<IOffersUiService> _offersUiService;
    Service<IOffersService> _offersService;
    Service<IStoreApplyService> _applyService;
    Service<ICutscenesService> _cutscenesService;
    Service<IVeloraService> _veloraService;
    Service<ICollectablesCacheService> _cacheService;
    Service<ICollectablesUiService> _collectablesUiService;
    Service<IBoosterService> _boosterService;
    Service<IMultiChannelAudioService> _audioService;

    CoreUiContext _uiContext;
    /// Of the widgets of the latest refresh of the offer columns.
    SubscriptionGroup _offerSubscriptions;
    /// Waits for the store, while the shop is enabled and the store was not there.
    Subscription _storeAvailability;
    /// A refresh that a newer one overtook throws its widgets away.
    int _offersRefresh = 0;
    std::optional<DateTime> _tripleOfferEndAt;
    bool _shopEnabled = false;
    /// The sink that the character entered last, as it was then, for as long as that counts.
    Shared<Sink> _lastCharacterSink;
};

}  // namespace Borea
