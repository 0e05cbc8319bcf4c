/*
 * Wires the HUD to the world, the user and the player's taps, and renders what they report.
 * Initialize stores the UI context before it enters the base, and OnInitialized then prepares the
 * parts, subscribes to the buildings' upgrade signals and runs the Follow methods, which turn
 * values of the world into calls on the views. User updates go through RenderProperties, which
 * sets what is visible and hands the properties on to the offer columns. The sink entered last is
 * shared state: it is set on contact, and while it stays unchanged its missing types may have
 * priority in the bar.
 */
#include "scene/hud/CoreDefaultUiBehaviour.h"

#include "base/Sequences.h"
#include "buildings/upgrades/NotificationsBehaviour.h"
#include "buildings/upgrades/UpgradableBehaviour.h"
#include "buildings/upgrades/UpgradeView.h"
#include "character/CharacterBehaviour.h"
#include "character/CharacterRules.h"
#include "commerce/adoffers/AdOffersBehaviour.h"
#include "commerce/ads/UiDebugView.h"
#include "commerce/boosters/BoosterPowerfulView.h"
#include "commerce/boosters/BoosterSpeedView.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/sinks/SinkBehaviour.h"
#include "scene/hud/ComingSoonBehaviour.h"
#include "scene/hud/PeopleCountView.h"
#include "scene/travel/ChangeCityView.h"
#include "scene/travel/Cities.h"
#include "settlers/hunger/PeopleHungerView.h"
#include "ui/collectables/CollectablesView.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "ui/settings/SettingsOverlay.h"
#include "ui/widgets/UpgradeItemLayoutView.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

// Joins both inventories into one number to observe: 3 in the world and 4 on the character give 7.
// Amounts are widened to 64 bits before they are added.
std::int64_t TotalAmount(const World& world) {
    const auto amountOf = [](const Shared<Collectable>& collectable) -> std::int64_t { return collectable->Amount; };
    return Sum(world.Collectables, amountOf) + Sum(world.Character->Collectables, amountOf);
}

bool ShowsPickaxe(const World& world) {
    return world.Character->HasTool(ToolType::Pickaxe) && world.Locality != LocalityType::Varada;
}

// Splits by the type of each entry, not by where it came from, so World and Character parts of one
// composite never overlap.
CompositeCollectable PartOf(const CompositeCollectable& all, InventoryType inventory) {
    return List<Collectable>(Filter(all, [&](const auto& each) { return AsInventoryType(each->Type) == inventory; }));
}

}  // namespace

// The parts bound with Optional may be absent from a scene. Code that uses them has to test for
// null or go through InitializeSafe, as the methods below do.
void CoreDefaultUiBehaviour::Describe(Fields& field) {
    field("settingsButton", _settingsButton);
    field("softButton", _softButton);
    field("hardButton", _hardButton);
    field("shopButton", _shopButton);
    field("canvasGroup", _canvasGroup);
    field("freezingVfx", _freezingVfx);
    field("leftOffersParent", _leftOffersParent);
    field("rightOffersParent", _rightOffersParent);
    field("collectablesBar", _collectablesBar);
    field("counters", _counters);
    field("peopleCountView", _peopleCountView);
    field("peopleHungerView", _peopleHungerView);
    field("pickaxeView", _pickaxeView);
    field("changeCityView", _changeCityView);
    field("comingSoon", _comingSoon);
    field("notifications", _notifications);
    field("debugView", _debugView);
    field.Optional("boosterPowerfulView", _boosterPowerfulView);
    field.Optional("boosterSpeedView", _boosterSpeedView);
    field.Optional("adOffersBehaviour", _adOffersBehaviour);
    field.Inject("_renderService", _renderService);
    field.Inject("_offersUiService", _offersUiService);
    field.Inject("_offersService", _offersService);
    field.Inject("_applyService", _applyService);
    field.Inject("_cutscenesService", _cutscenesService);
    field.Inject("_veloraService", _veloraService);
    field.Inject("_cacheService", _cacheService);
    field.Inject("_collectablesUiService", _collectablesUiService);
    field.Inject("_boosterService", _boosterService);
    field.Inject("_audioService", _audioService);
}

void CoreDefaultUiBehaviour::OnInjectComplete() {
    _settingsButton->ClickListener().Subscribe(this,
                                               [this] { Ui().OpenOverlayAsync<SettingsOverlay>(AsStore()).Forget(); });

    // The click handler outlives this call, so it holds section, source and type by value.
    // AsStore() is evaluated in OpenShopAsync, at the time of the click.
    const auto leadToShop = [this](Button& button, CollectableType section, ShopSourceType source, ShopOpenType type) {
        button.ClickListener().Subscribe(this, [=, this] { return OpenShopAsync(section, source, type); });
    };
    leadToShop(*_softButton, CollectableType::Soft, ShopSourceType::SoftClicked, ShopOpenType::Forced);
    leadToShop(*_hardButton, CollectableType::Hard, ShopSourceType::HardClicked, ShopOpenType::Forced);
    leadToShop(*_shopButton, CollectableType::None, ShopSourceType::ShopButtonClicked, ShopOpenType::ShopClicked);

    if (_boosterSpeedView) _boosterSpeedView->ClickListener().Subscribe(this, &CoreDefaultUiBehaviour::UseSpeedPotion);
}

// The context has to be in place before the base call, because OnInitialized reads its Upgradables
// and its CharacterBehaviour.
void CoreDefaultUiBehaviour::Initialize(WorldStore store, CoreUiContext uiContext) {
    _uiContext = std::move(uiContext);
    StoreBehaviour::Initialize(std::move(store));
}

void CoreDefaultUiBehaviour::OnInitialized() {
    InitializeParts();

    // A click on the upgrade goes on to payment, while a click on a cost entry only moves the
    // focus to its target.
    for (const auto& upgradable : _uiContext.Upgradables) {
        upgradable->UpgradeClickedListener().Subscribe(this, &CoreDefaultUiBehaviour::UpgradeClicked);
        upgradable->Panel()->CostClickListener().Subscribe(this, &CoreDefaultUiBehaviour::OnCostClicked);
    }

    FollowCollectables();
    FollowBadges();
    FollowCharacterSink();
    FollowOffers();
    // Outside Home the frost starts hidden. At Home its alpha is left as it is until
    // RenderNearBonfire fades it.
    if (State()->Locality != LocalityType::Home) _freezingVfx->SetAlpha(0);
    User().UpdateListener().Subscribe(
        this, [this](const Shared<IReadOnlyUser>& user) { RenderProperties(*user->Properties<Properties>()); });
}

// Runs before any Follow method, since those render into the bar, the collectables service and the
// city view that get their store here. Registering this HUD as an additional collectables view is
// undone in OnDestroy.
void CoreDefaultUiBehaviour::InitializeParts() {
    _collectablesBar->Initialize(AsStore());
    _changeCityView->Initialize(AsStore());
    InitializeSafe(_boosterPowerfulView, AsStore());
    InitializeSafe(_boosterSpeedView, AsStore());
    _comingSoon->Initialize(AsStore());
    _notifications->Initialize(AsStore());

    InitializeSafe(_adOffersBehaviour, AsStore());
    _collectablesUiService->Initialize(AsStore());
    _collectablesUiService->AddAdditionalCollectablesView(this);
    _debugView->Initialize(AsStore());
}

// Overlays may have been opened with this HUD as their store, so they are told to close along with
// it. Entries of the list can be null.
void CoreDefaultUiBehaviour::OnDestroy() {
    for (const Ref<IOverlayBase>& overlay : Ui().Overlays()) {
        if (overlay) overlay->CloseAsync().Forget();
    }
    _collectablesUiService->RemoveAdditionalCollectablesView(this);
}

Observable<> CoreDefaultUiBehaviour::ChangeCityListener() const {
    return _changeCityView->ChangeCityListener();
}

// The counters show the views that RenderCollectables hands over from the bar.
ICollectablesView& CoreDefaultUiBehaviour::CollectablesView() const {
    return *_counters;
}

// The amounts shown depend on the inventories and on both lists of the cache, so a change in any
// of the three leads to the same full render, which takes no argument and reads them all anew.
void CoreDefaultUiBehaviour::FollowCollectables() {
    Observe(TotalAmount).Subscribe(this, &CoreDefaultUiBehaviour::RenderCollectables);
    _cacheService->AddedCollectables().Subscribe(this, &CoreDefaultUiBehaviour::RenderCollectables);
    _cacheService->RemovedCollectables().Subscribe(this, &CoreDefaultUiBehaviour::RenderCollectables);
}

// What is on its way to the character counts already, and what is on its way into a sink no longer does.
void CoreDefaultUiBehaviour::RenderCollectables() {
    // With 10 of a type in the inventories, 3 of it in RemovedCollectables and 2 in
    // AddedCollectables, 10 - 3 + 2 = 9 is shown.
    const CompositeCollectable shown = CombinedInventory(*State())
                                           .Decrease(_cacheService->RemovedCollectables().Value())
                                           .Increase(_cacheService->AddedCollectables().Value());
    // The bar dispatches, which can lead to a newer render, so it comes last.
    if (const auto currencies = PartOf(shown, InventoryType::World); !currencies.empty()) {
        _collectablesUiService->Refresh(currencies);
    }
    // An empty part is not rendered, so the bar keeps what it showed before.
    if (const auto carried = PartOf(shown, InventoryType::Character); !carried.empty()) {
        _collectablesBar->Render(carried);
        // Taken after the bar's render, so that the counters get the views the bar holds for the
        // present amounts.
        _counters->SetViews(_collectablesBar->Views());
    }
}

// Each badge observes just the value it shows. The pickaxe has two observers, one for its
// visibility and one for its level, so the level is rendered whether or not the badge is visible
// at that moment.
void CoreDefaultUiBehaviour::FollowBadges() {
    Observe(ShowsPickaxe).Subscribe(this, [this](bool isShown) { _pickaxeView->Owner().SetActive(isShown); });
    Observe([](const World& world) { return world.Character->ToolLevel(ToolType::Pickaxe); }).Subscribe(this, [this] {
        _pickaxeView->Render(State(), UpgradeType::Pickaxe);
    });
    Observe(AvailableNpcCount).Subscribe(this, [this](int count) { _peopleCountView->Render(count); });
    Observe(&World::Hunger).Subscribe(this, [this](const Shared<Hunger>& hunger) {
        _peopleHungerView->Render(hunger);
    });
}

// Runs on each user update, so it has to bear being repeated with the same values. Without a
// ParamsIndex, a default-constructed one supplies the feature flags.
void CoreDefaultUiBehaviour::RenderProperties(const Properties& properties) {
    _canvasGroup->SetAlpha(properties.HudEnabled ? 1 : 0);
    // A HUD that comes back under the finger, as a talk ends, is not tapped by the talk's last tap.
    if (properties.HudEnabled && !_canvasGroup->Interactable()) InputRouter::Current().HoldControls();
    // Must follow the check above, which compares the old interactable state with the new one. Set
    // earlier, it would already be true when the HUD comes back, and the controls would never be
    // held.
    _canvasGroup->SetInteractable(properties.HudEnabled);

    const ParamsIndex features = properties.ParamsIndex ? *properties.ParamsIndex : ParamsIndex{};
    _shopButton->Owner().SetActive(features.ShopEnabled);
    _hardButton->Owner().SetActive(features.ShopEnabled);
    _leftOffersParent->SetActive(features.ShopEnabled);
    RefreshOffersOnChange(properties);

    const LocalityType locality = State()->Locality;
    // OtherCity is asked only for a locality that is a city; elsewhere the view is hidden and not
    // rendered.
    const bool canTravel = features.ChangeCityEnabled && IsCity(locality);
    _changeCityView->Owner().SetActive(canTravel);
    if (canTravel) _changeCityView->Render(OtherCity(locality));
}

void CoreDefaultUiBehaviour::FollowCharacterSink() {
    if (const auto& character = _uiContext.CharacterBehaviour) {
        character->SinkListener().Subscribe(this, &CoreDefaultUiBehaviour::OnSinkContact);
    }
    // Finds the sink in the world that still equals the one remembered at the contact. Once that
    // sink differs or is gone, the result is null, and OnCharacterSinkChanged drops the priority.
    const auto unchangedSink = [this](const World& world) -> Shared<Sink> {
        if (!_lastCharacterSink) return nullptr;
        return FirstOrDefault(world.Sinks, [&](const Shared<Sink>& sink) { return Equals(sink, _lastCharacterSink); });
    };
    Observe(unchangedSink).Subscribe(this, &CoreDefaultUiBehaviour::OnCharacterSinkChanged);
}

// The old priority goes first, so leaving a sink, or entering one that the world does not know,
// ends with none. The sink is looked up by id in the state, since the later comparison is made
// against the sinks of the world.
void CoreDefaultUiBehaviour::OnSinkContact(const SinkContact& contact) {
    ClearSinkPriority();
    if (!contact.Sink || !contact.Entered) return;
    _lastCharacterSink = State()->FindSink(contact.Sink->Id());
    if (!_lastCharacterSink) return;

    const std::vector<CollectableType> wanted = Map(_lastCharacterSink->Left(), &Collectable::Type);
    // With one missing type there is nothing to rank, so the bar is left alone. A sink that still
    // lacks two types passes both.
    if (wanted.size() > 1) _collectablesBar->SetPriorityCollectableTypes(wanted);
}

void CoreDefaultUiBehaviour::OnCharacterSinkChanged(const Shared<Sink>& sink) {
    if (!sink || sink->Completed) ClearSinkPriority();
}

// The exchange forgets the sink and tells whether there was one, so repeated calls reach the bar
// only once.
void CoreDefaultUiBehaviour::ClearSinkPriority() {
    if (std::exchange(_lastCharacterSink, nullptr)) _collectablesBar->SetPriorityCollectableTypes({});
}

// An unlit bonfire counts as cold. Near a lit one the frost fades to 0 in 0.5 seconds, otherwise
// to 1 in 1.5 seconds. Calls before initialization are ignored, because the check for the fire
// needs the state.
void CoreDefaultUiBehaviour::RenderNearBonfire(bool isNearBonfire) {
    if (!Initialized()) return;
    const bool isWarm = isNearBonfire && CharacterRules::IsBonfireLit(*State());
    // Ends a fade that is still running, so that two of them do not pull the alpha in opposite
    // directions.
    Tweens::Kill(_freezingVfx->Owner());
    Tweens::Fade(_freezingVfx, isWarm ? 0 : 1, isWarm ? FreezingVfxHideDuration : FreezingVfxShowDuration)
        .SetEase(Ease::InQuart);
}

Task<> CoreDefaultUiBehaviour::OpenShopAsync(CollectableType section, ShopSourceType source, ShopOpenType openType) {
    const Ref<ShopOverlay> shop = co_await Ui().OpenOverlayAsync<ShopOverlay>({AsStore(), section, source, openType});
    // Without an overlay there is no close to wait for, and the task ends at once.
    if (shop) co_await shop->CloseListener().FirstAsync();
}

// The duration comes from the current params, in seconds. Using the potion takes two steps: the
// booster's time is appended, and one PotionSpeed leaves the World inventory.
void CoreDefaultUiBehaviour::UseSpeedPotion() {
    const auto boosters = Params().Current<ParamsWrapper>()->Character->Boosters;
    _boosterService->Append(TimeSpan::FromSeconds(PlayerExtensions::Duration(boosters, BoosterType::Speed)),
                            BoosterType::Speed);
    _audioService->PlayTrack(AudioTrackType::ElixirUsing);
    Dispatch(InventoryUpdated{InventoryType::World,
                              UpdateType::Remove,
                              ResourceSourceType::World,
                              {Collectable::Of(CollectableType::PotionSpeed, 1)}});
}

// Starts the series one second after the call. The handler is a const lambda, so it passes on a
// copy of onFinished.
void CoreDefaultUiBehaviour::TryPresentEntryOffer(Callback onFinished) {
    Timer(EntryOfferDelay).Subscribe(this, [this, onFinished = std::move(onFinished)] {
        return PresentEntryOffers(onFinished);
    });
}

// The permission outlasts this attempt, so a later change of the journal may still bring up the
// notice.
Task<> CoreDefaultUiBehaviour::PresentComingSoonOnStart(Callback onFinished) {
    _comingSoon->AllowPresent();
    return _comingSoon->TryPresent(std::move(onFinished));
}

// Grants the permission without an attempt to present now.
void CoreDefaultUiBehaviour::AllowComingSoonPresent() {
    _comingSoon->AllowPresent();
}

void CoreDefaultUiBehaviour::AllowInGameNotificationsPresent() {
    _notifications->AllowPresent();
}

}  // namespace Borea
