#pragma once

#include <string>
#include <vector>

#include "base/Subject.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "ui/collectables/ICollectablesView.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tarnis {
struct IReadOnlyUser;
struct Product;
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class AppendCollectablesView;
class BoosterPowerfulView;
class BoosterSpeedView;
class IBoosterService;
class IWorldService;
class CharacterBehaviour;
class CollectableCellView;
class CollectablesView;
class ICollectablesCacheService;
class ICollectablesUiService;
class IOffersService;
class IStoreApplyService;
class IOffersView;
class ObjectivesBehaviour;
class UiDebugView;
class UpgradeItemLayoutView;
struct World;

/// The HUD of an expedition: what is carried, with the level's required goods apart, the tools, the objectives, the
/// offers on the left, and the settings, shop and leave buttons. It tells when the expedition ends.
class CoreExpeditionUiBehaviour final : public StoreBehaviour, public ICollectablesViewOverlay {
public:
    void Describe(Fields& field) override;

    /// Binds the HUD to the expedition world.
    void Initialize(WorldStore store, Ref<CharacterBehaviour> character);

    /// True when every objective is met, false when the player leaves.
    Observable<bool> CompleteListener() const { return _onCompleteSubject; }
    /// The level whose objectives were met by force, so that the scene clears its hurdles.
    Observable<Shared<ExpeditionLevel>> ClearObjectivesListener() const;
    ICollectablesView& CollectablesView() const override;

    /// Shows the leave button, once the completion screen has been seen.
    void ShowLeaveButton();

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollectablesChanged();
    void OnUserUpdated(const Shared<Tarnis::IReadOnlyUser>& user);
    void OnSettingsClicked();
    void OpenShop(CollectableType section);
    void OnLeaveClicked();
    void OnCompleteClicked();
    Task<> TryRefreshOffers();
    Task<> OnBoosterSpeedClick();
    void OnLeftOfferClick(const Shared<Tarnis::Product>& product);
    Task<> OpenLeftOfferAsync(Shared<Tarnis::Product> product);
    /// Buys behind the wait screen, applies and refreshes the column.
    Task<> ApplyPurchase(Shared<Tarnis::Product> product);

    Ref<ObjectivesBehaviour> _objectivesBehaviour;
    Ref<Button> _settingsButton;
    Ref<Button> _shopButton;
    Ref<Button> _completeButton;
    Ref<SceneObject> _leftOffersParent;
    /// What keeps clear of the advert banner, which the edge pointers keep within too.
    Ref<SceneObject> _bannerArea;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UpgradeItemLayoutView> _pickaxeLevelView;
    Ref<UpgradeItemLayoutView> _bowLevelView;
    Ref<AppendCollectablesView> _appendCollectableView;
    Ref<CollectableCellView> _requiredCollectableView;
    Ref<Borea::CollectablesView> _collectablesView;
    Ref<Button> _leaveButton;
    Ref<Text> _leaveText;
    Ref<UiDebugView> _debugView;
    Ref<BoosterPowerfulView> _boosterPowerfulView;
    Ref<BoosterSpeedView> _boosterSpeedView;

    Service<IOffersService> _offersService;
    Service<IStoreApplyService> _applyService;
    Service<ICollectablesCacheService> _cacheService;
    Service<ICollectablesUiService> _collectablesUiService;
    Service<IBoosterService> _boosterService;
    Service<IMultiChannelAudioService> _audioService;
    Service<IWorldService> _worldService;

    SubscriptionGroup _offersDisposables;
    Subscription _storeDisposable;
    /// The products of the left offers as last shown, so that a user update that changes none keeps the widgets.
    std::vector<std::string> _shownOffers;
    bool _isRefreshingOffers = false;
    /// A refresh asked for while one ran, which runs once that has ended.
    bool _isRefreshAsked = false;
    bool _hasReportedOffersFailure = false;
    bool _isLeaveButtonShowed = false;
    Ref<CharacterBehaviour> _characterBehaviour;
    Subject<bool> _onCompleteSubject;
};

}  // namespace Borea
