#pragma once

#include <functional>

#include "buildings/views/UpgradeViewContext.h"
#include "model/store/ShopTypes.h"
#include "presentation/render/RenderExtensions.h"
#include "scene/hud/CoreUiContext.h"
#include "ui/collectables/ICollectablesView.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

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
class ICollectablesUiService;
class IMultiChannelAudioService;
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
    void OnDisable() override;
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

    // CoreDefaultUiUpgrades.cpp: paying for upgrades. Both answer whether something was bought.
    Task<bool> OnMissingResources(List<Collectable> missing);
    Task<bool> PurchaseMissingCollectables(HardPurchase purchase);

    Ref<Button> _settingsButton;
    Ref<Button> _softButton;
    Ref<Button> _hardButton;
    /// The sign that the hard counter can be tapped.
    Ref<SceneObject> _hardPlus;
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
    Service<ICollectablesCacheService> _cacheService;
    Service<ICollectablesUiService> _collectablesUiService;
    Service<IBoosterService> _boosterService;
    Service<IMultiChannelAudioService> _audioService;

    CoreUiContext _uiContext;
    /// At most one subscription to the store's availability, which the offer columns wait for.
    Subscription _storeDisposable;
    /// The sink that the character entered last, as it was then, for as long as that counts.
    Shared<Sink> _lastCharacterSink;
};

}  // namespace Borea
