/*
 * Drives the expedition HUD from three sources: the expedition world, the user's properties and
 * the store. OnInjectComplete wires the buttons, and OnInitialized binds the child views to the
 * world and starts the subscriptions. Changes in the carried goods redraw the cells, while user
 * updates show or hide the HUD and refresh the offers column. The end of the expedition leaves
 * through one subject, with true from the objectives and false from the leave button. The
 * asynchronous steps can outlive the HUD, so they work on local copies and check that it still
 * exists before touching it.
 */
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"

#include "base/Sequences.h"
#include "character/CharacterBehaviour.h"
#include "commerce/ads/UiDebugView.h"
#include "commerce/boosters/BoosterPowerfulView.h"
#include "commerce/boosters/BoosterSpeedView.h"
#include "commerce/offers/IOffersService.h"
#include "commerce/offers/IOffersView.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/hud/ExpeditionHudRules.h"
#include "expeditions/indicators/IndicatorsBehaviour.h"
#include "expeditions/objectives/ObjectivesBehaviour.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/store/IStoreService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/actions/CharacterActions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/LocalUser.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/collectables/AppendCollectablesView.h"
#include "ui/collectables/CollectableCellView.h"
#include "ui/collectables/CollectablesView.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "ui/settings/SettingsOverlay.h"
#include "ui/widgets/UpgradeItemLayoutView.h"
#include "world/IWorldService.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {

namespace {

const Engine::TemplateName IndicatorsTemplate{"Hud/Indicators"};

// Serves as a change signal only: OnCollectablesChanged ignores the number and reads the inventory
// again. The sum is 64 bits wide, so that adding many amounts does not overflow.
std::int64_t CarriedSum(const World& world) {
    return Sum(InventorySafe(world, InventoryType::Character),
               [](const Shared<Collectable>& item) -> std::int64_t { return item->Amount; });
}

// A user whose params index is not there yet counts as having the shop disabled.
bool ShopEnabledOf(const IReadOnlyUser& user) {
    const Shared<ParamsIndex> features = user.Properties<Properties>()->ParamsIndex;
    return features && features->ShopEnabled;
}

}  // namespace

void CoreExpeditionUiBehaviour::Describe(Fields& field) {
    field("objectivesBehaviour", _objectivesBehaviour);
    field("settingsButton", _settingsButton);
    field("shopButton", _shopButton);
    field("completeButton", _completeButton);
    field("leftOffersParent", _leftOffersParent);
    field.Optional("bannerArea", _bannerArea);
    field("canvasGroup", _canvasGroup);
    field("pickaxeLevelView", _pickaxeLevelView);
    field("bowLevelView", _bowLevelView);
    field("appendCollectableView", _appendCollectableView);
    field("requiredCollectableView", _requiredCollectableView);
    field("collectablesView", _collectablesView);
    field("leaveButton", _leaveButton);
    field("leaveText", _leaveText);
    field("debugView", _debugView);
    // Both booster views may be unset, so later uses test for null or go through InitializeSafe.
    field.Optional("boosterPowerfulView", _boosterPowerfulView);
    field.Optional("boosterSpeedView", _boosterSpeedView);
    field.Inject("_offersService", _offersService);
    field.Inject("_boosterService", _boosterService);
    field.Inject("_audioService", _audioService);
    field.Inject("_worldService", _worldService);
    field.Inject("_applyService", _applyService);
    field.Inject("_cacheService", _cacheService);
    field.Inject("_collectablesUiService", _collectablesUiService);
}

// Wires what does not need the world to be bound. The click handlers that open overlays call
// AsStore() at the time of the click, not here.
void CoreExpeditionUiBehaviour::OnInjectComplete() {
    _leaveText->SetText(Localization().GetString("expeditions.complete.leave"));
    // Completing by force is offered in the develop environment only.
    _completeButton->Owner().SetActive(Environment().Type() == EnvironmentType::Develop);
    _settingsButton->ClickListener().Subscribe(this, &CoreExpeditionUiBehaviour::OnSettingsClicked);
    _shopButton->ClickListener().Subscribe(this, [this] { OpenShop(CollectableType::None); });
    if (_boosterSpeedView) {
        _boosterSpeedView->ClickListener().Subscribe(this, &CoreExpeditionUiBehaviour::OnBoosterSpeedClick);
    }
    _leaveButton->ClickListener().Subscribe(this, &CoreExpeditionUiBehaviour::OnLeaveClicked);
    _completeButton->ClickListener().Subscribe(this, &CoreExpeditionUiBehaviour::OnCompleteClicked);
}

void CoreExpeditionUiBehaviour::OnSettingsClicked() {
    Ui().OpenOverlayAsync<SettingsOverlay>(AsStore(), OpenType::Stack).Forget();
}

void CoreExpeditionUiBehaviour::OpenShop(CollectableType section) {
    Ui().OpenOverlayAsync<ShopOverlay>(
            {AsStore(), section, ShopSourceType::ShopButtonClicked, ShopOpenType::ShopClicked})
        .Forget();
}

void CoreExpeditionUiBehaviour::OnLeaveClicked() {
    _onCompleteSubject.OnNext(false);
}

// Publishes no result itself: true reaches the listeners through the CompleteListener subscription
// made in OnInitialized.
void CoreExpeditionUiBehaviour::OnCompleteClicked() {
    _objectivesBehaviour->Complete();
}

// The character is kept before the base call, because OnInitialized hands it to the indicators.
void CoreExpeditionUiBehaviour::Initialize(WorldStore store, Ref<CharacterBehaviour> character) {
    _characterBehaviour = std::move(character);
    StoreBehaviour::Initialize(std::move(store));
}

Observable<Shared<ExpeditionLevel>> CoreExpeditionUiBehaviour::ClearObjectivesListener() const {
    return _objectivesBehaviour->ClearAreaFromHurdlesListener();
}

// The potion is taken from the stored home world too, which is written at once, so that it is not drunk twice.
Task<> CoreExpeditionUiBehaviour::OnBoosterSpeedClick() {
    const float seconds =
        PlayerExtensions::Duration(Params().Current<ParamsWrapper>()->Character->Boosters, BoosterType::Speed);
    // The boost and its sound start before the first wait, so the player does not wait for the
    // home world to load.
    _boosterService->Append(TimeSpan::FromSeconds(seconds), BoosterType::Speed);
    _audioService->PlayTrack(AudioTrackType::ElixirUsing);
    // The rest may run after the HUD is destroyed, so the service is held in a local and not read
    // from the member again.
    const Service<IWorldService> worldService = _worldService;
    const WorldStore home = co_await worldService->GetStoreAsync({});
    const InventoryUpdated used{InventoryType::World,
                                UpdateType::Remove,
                                ResourceSourceType::World,
                                {Collectable::Of(CollectableType::PotionSpeed, 1)}};
    // The expedition world is reached through this behaviour and is changed only while that is
    // alive. The home world is changed either way, so leaving the expedition during the wait does
    // not give the potion back.
    if (IsAlive()) Dispatch(used);
    if (!home) co_return;
    home->Dispatch(used);
    // Written after the dispatch, so that the saved state already lacks the potion.
    co_await worldService->PersistAsync(home->State());
}

// The cells of this view come from OnCollectablesChanged, which passes them on after each redraw.
ICollectablesView& CoreExpeditionUiBehaviour::CollectablesView() const {
    return *_appendCollectableView;
}

void CoreExpeditionUiBehaviour::OnInitialized() {
    _collectablesView->Initialize(AsStore());
    InitializeSafe(_boosterPowerfulView, AsStore());
    InitializeSafe(_boosterSpeedView, AsStore());
    _collectablesUiService->Initialize(AsStore());
    // Registers this object with a service, which is why OnDestroy has to take it out again.
    _collectablesUiService->AddAdditionalCollectablesView(this);
    _objectivesBehaviour->Initialize(AsStore());
    // The pointers at the edge of the screen toward what the objectives still ask for.
    const Ref<IndicatorsBehaviour> indicators =
        Template::Load(IndicatorsTemplate).Instantiate<IndicatorsBehaviour>(Ref(&Owner()));
    indicators->KeepWithin(_bannerArea);
    indicators->Initialize(AsStore(), _characterBehaviour);
    _debugView->Initialize(AsStore());
    _appendCollectableView->SetInventoryLookUp(InventoryType::Character);

    // What is shown depends on the carried goods and on both cached lists, so a change in any of
    // the three leads to the same redraw.
    Observe(CarriedSum).Subscribe(this, &CoreExpeditionUiBehaviour::OnCollectablesChanged);
    _cacheService->AddedCollectables().Subscribe(this, &CoreExpeditionUiBehaviour::OnCollectablesChanged);
    _cacheService->RemovedCollectables().Subscribe(this, &CoreExpeditionUiBehaviour::OnCollectablesChanged);

    // Ties a tool's widget to the world twice: owning the tool decides whether the widget is
    // active, and the tool's level redraws it. The lambdas copy the tool, upgrade and view, since
    // they outlive this call.
    const auto follow = [this](ToolType tool, UpgradeType upgrade, Ref<UpgradeItemLayoutView> view) {
        Observe([tool](const World& world) {
            return world.Character->HasTool(tool);
        }).Subscribe(this, [view](bool has) { view->Owner().SetActive(has); });
        Observe([tool](const World& world) { return world.Character->ToolLevel(tool); }).Subscribe(this, [=, this] {
            view->Render(State(), upgrade);
        });
    };
    follow(ToolType::Pickaxe, UpgradeType::Pickaxe, _pickaxeLevelView);
    follow(ToolType::Bow, UpgradeType::Bow, _bowLevelView);

    _objectivesBehaviour->CompleteListener().Subscribe(this, [this] { _onCompleteSubject.OnNext(true); });
    User().UpdateListener().Subscribe(this, &CoreExpeditionUiBehaviour::OnUserUpdated);

    // The button and its flag are reset together, as ShowLeaveButton does nothing while the flag
    // is set.
    _leaveButton->Owner().SetActive(false);
    _isLeaveButtonShowed = false;
    // Applies the user already known, so that the HUD does not keep its default look until the
    // next update.
    if (const Shared<IReadOnlyUser> user = User().Latest()) OnUserUpdated(user);
}

// Drops the wait for the store. A later user update sets it up again if the shop is enabled and
// the store is still unavailable.
void CoreExpeditionUiBehaviour::OnDisable() {
    _storeDisposable.Dispose();
    _storeDisposable = {};
}

void CoreExpeditionUiBehaviour::OnDestroy() {
    _collectablesUiService->RemoveAdditionalCollectablesView(this);
}

// Repeated calls are harmless: the flag lets the bounce play once per initialization.
void CoreExpeditionUiBehaviour::ShowLeaveButton() {
    if (_isLeaveButtonShowed) return;
    _isLeaveButtonShowed = true;
    ShowBounce(_leaveButton->Owner());
}

// Rebuilds the shown amounts from the world and the cache each time instead of adjusting the last
// ones. With 10 carried, 3 in the removed list and 2 in the added list, the HUD shows 10 - 3 + 2 =
// 9.
void CoreExpeditionUiBehaviour::OnCollectablesChanged() {
    const Shared<World> world = State();
    const CompositeCollectable shown = CompositeCollectable(InventorySafe(*world, InventoryType::Character))
                                           .Decrease(_cacheService->RemovedCollectables().Value())
                                           .Increase(_cacheService->AddedCollectables().Value());
    const auto params = Params().Current<ParamsWrapper>();
    const Shared<ExpeditionLevel> level = world->Expedition ? HudLevel(*params, *world->Expedition) : nullptr;
    // Outside an expedition, or on a level that requires no goods, this stays empty and everything
    // goes to the common list.
    const std::vector<CollectableType> requiredTypes = level ? RequiredTypes(*level) : std::vector<CollectableType>{};

    // The separate cell shows the first required type only, and stays hidden while the shown goods
    // hold no item of it.
    const Shared<Collectable> required =
        requiredTypes.empty() ? nullptr : FirstOrDefault(shown, [&](const Shared<Collectable>& item) {
            return item->Type == requiredTypes.front();
        });
    _requiredCollectableView->Owner().SetActive(static_cast<bool>(required));
    if (required) _requiredCollectableView->Render(required);

    // Leaves out every required type, not just the one in the separate cell.
    _collectablesView->Render(List<Collectable>(
        Filter(shown, [&](const Shared<Collectable>& item) { return !Contains(requiredTypes, item->Type); })));
    CollectableCells cells = _collectablesView->Views();
    // The required type was filtered out of the common list, so its own cell is added here for the
    // append view to find. A cell the list already has for that type is kept.
    if (required && !cells.Contains(required->Type)) cells.Set(required->Type, _requiredCollectableView);
    _appendCollectableView->SetViews(std::move(cells));
}

// Hides the HUD by alpha and interactability and leaves its object active. The offers column
// follows the shop flag separately.
void CoreExpeditionUiBehaviour::OnUserUpdated(const Shared<IReadOnlyUser>& user) {
    const bool hud = user->Properties<Properties>()->HudEnabled;
    const bool shop = ShopEnabledOf(*user);
    _canvasGroup->SetAlpha(hud ? 1 : 0);
    // A HUD that comes back under the finger, as a talk ends, is not tapped by the talk's last tap.
    if (hud && !_canvasGroup->Interactable()) InputRouter::Current().HoldControls();
    // Must come after the test above, which needs the old value to tell a HUD that returns from
    // one that was there all along.
    _canvasGroup->SetInteractable(hud);
    _leftOffersParent->SetActive(shop);
    if (!shop) return;

    if (Store().Available()) return TryRefreshOffers().Forget();
    // User updates keep coming while the store is unavailable, so the earlier wait is dropped
    // first. Otherwise each update would add another subscription, and all of them would refresh
    // at once.
    _storeDisposable.Dispose();
    _storeDisposable = Store().AvailableListener().Subscribe(this, [this] { TryRefreshOffers().Forget(); });
}

// The user changes every second, so the widgets are built aside and kept only when they show other products than
// those already shown; otherwise the shown ones stay, and so do their taps.
Task<> CoreExpeditionUiBehaviour::TryRefreshOffers() {
    // Only one refresh runs at a time. Any number of requests made meanwhile collapse into a
    // single further run, which then sees the latest user.
    if (_isRefreshingOffers) {
        _isRefreshAsked = true;
        co_return;
    }
    _isRefreshingOffers = true;
    const Ref<SceneObject> staging = SceneObject::Create("StagedOffers", Owner(), false);
    try {
        const bool shop = ShopEnabledOf(*User().Latest());
        _leftOffersParent->SetActive(shop);
        const std::vector<Ref<IOffersView>> views = co_await _offersService->RenderAsync(staging, DisplayType::Left);
        // A view without a product gives an empty string, so the list keeps one entry per view, in
        // order.
        const std::vector<std::string> products = Map(views, [](const Ref<IOffersView>& view) {
            const Shared<Tarnis::Product> product = view->Product();
            return product ? product->ProductId : std::string();
        });
        // Widgets destroyed this frame are still children.
        const auto staying =
            Filter(_leftOffersParent->Children(), [](const Ref<SceneObject>& child) { return !child->IsDoomed(); });
        // The count is compared too, since the products alone miss a widget that has gone. With
        // two products unchanged but one widget left, 1 differs from 2 and the column is rebuilt.
        if (products != _shownOffers || staying.size() != views.size()) {
            for (const Ref<SceneObject>& child : staying) child->Destroy();
            // The old widgets' purchase subscriptions go with them, before the new ones are added
            // to the same group.
            _offersDisposables.Clear();
            for (const Ref<IOffersView>& view : views) {
                view->Object()->SetParent(_leftOffersParent, Keep::LocalPose);
                _offersDisposables.Add(
                    view->PurchaseListener().Subscribe(this, &CoreExpeditionUiBehaviour::OnLeftOfferClick));
            }
            _shownOffers = products;
        }
    } catch (const Cancelled&) {
        // Cancellation is passed on, but the flag is cleared first, as a flag left set would turn
        // every later refresh away.
        staging->Destroy();
        _isRefreshingOffers = false;
        throw;
    } catch (const std::exception&) {
        // The user changes every second: one report is enough.
        if (!std::exchange(_hasReportedOffersFailure, true)) Logger().Error(std::current_exception());
    }
    // Widgets that were not moved to the column are still under the staging object and go with it.
    staging->Destroy();
    _isRefreshingOffers = false;
    // The running flag is already cleared here. Were it still set, this call would only note
    // another request and return.
    if (std::exchange(_isRefreshAsked, false)) co_await TryRefreshOffers();
}

void CoreExpeditionUiBehaviour::OnLeftOfferClick(const Shared<Tarnis::Product>& product) {
    OpenLeftOfferAsync(product).Forget();
}

// The screen shows the offer as at the start of a session, and what it sells is bought here, for as long as it is
// open: a refresh of the column meanwhile does not lose the tap.
Task<> CoreExpeditionUiBehaviour::OpenLeftOfferAsync(Shared<Tarnis::Product> product) {
    const Ref<CoreExpeditionUiBehaviour> self{this};
    const Ref<OfferOverlay> overlay =
        co_await Ui().OpenOverlayAsync<OfferOverlay>(OfferOverlayContext{product, DisplayType::Entry}, OpenType::Stack);
    if (!overlay) co_return;
    // Subscribed on behalf of the overlay and not of the HUD, so the callback checks that the HUD
    // is still there.
    overlay->PurchaseListener().Subscribe(&*overlay, [self](const Shared<Tarnis::Product>& bought) {
        if (self) self->ApplyPurchase(bought).Forget();
    });
}

// Takes everything it needs into locals before the first wait, because a purchase that was started
// has to be applied and reported even if the HUD is destroyed meanwhile. Only the refresh of the
// column needs the HUD.
Task<> CoreExpeditionUiBehaviour::ApplyPurchase(Shared<Tarnis::Product> product) {
    const Ref<CoreExpeditionUiBehaviour> self{this};
    IUiService& ui = Ui();
    IAnalyticsService& analytics = Analytics();
    ILoggerService& logger = Logger();
    IStoreService& store = Store();
    const Service<IStoreApplyService> apply = _applyService;

    const Ref<BlockingLoadingOverlay> blocking =
        co_await ui.OpenOverlayAsync<BlockingLoadingOverlay>({}, OpenType::Stack);
    analytics.Event(InAppAttempt{product->ProductId, ShopSourceType::LeftOffer});
    // C++ does not allow co_await inside a catch handler, so the exception is carried out of it
    // and handled below.
    std::exception_ptr failure;
    try {
        co_await store.PurchaseAsync(product);
        analytics.Event(InAppResult{product->ProductId, ShopSourceType::LeftOffer, PurchaseResultType::Success});
        // The wait screen covers the payment only and closes before the goods are applied.
        co_await ui.CloseAsync(blocking);
        co_await apply->ApplyAsync(product);
        if (self) co_await self->TryRefreshOffers();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    analytics.Event(
        InAppResult{product->ProductId, ShopSourceType::LeftOffer, ShopExtensions::AsPurchaseResultType(failure)});
    co_await ui.CloseAsync(blocking);
    ShopExtensions::ReportPurchaseFailure(ui, logger, failure, *product);
}

}  // namespace Borea
