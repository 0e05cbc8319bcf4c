/*
 * Runs the screen where Fossils are spent on collection pieces and full collections are exchanged.
 * RenderAsync takes the world store, builds a card for each collection and then listens to the
 * store and to the collectables cache, so that changes redraw the counts, the buttons and the
 * tutorial pointer. An opening removes the Fossils, generates the pieces, adds them to their
 * inventories and shows them on the reward screen. The shop, the tutorial and the reward screen
 * open on top of the stack, while locating a piece hides the open screens until the camera call is
 * done.
 */
#include "activities/collections/CollectionsOverlay.h"

#include "activities/collections/CollectionExchangeView.h"
#include "activities/collections/CollectionsService.h"
#include "activities/collections/CollectionsTutorialOverlay.h"
#include "activities/collections/UiTriggerQuestView.h"
#include "base/Format.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/actions/CharacterActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"
#include "ui/collectables/CollectableCellView.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "ui/overlays/RewardOverlay.h"

namespace Borea {
namespace {

constexpr CollectableType Fossil = CollectionsService::ExchangeCollectableType;

// Folds the holdings into one number that is cheap to compare: 3 of one type and 4 of another give
// 7.
int SumHeld(const World& world) {
    int sum = 0;
    for (const auto& held : CombinedInventory(world)) sum += held->Amount;
    return sum;
}

}  // namespace

void CollectionsOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("descriptionText", _descriptionText);
    field("closeButton", _closeButton);
    field("tutorialButton", _tutorialButton);
    field.Optional("fossilsCell", _fossilsCell);
    field.Optional("collectableShopButton", _collectableShopButton);
    field("collectionViewTemplate", _collectionViewTemplate);
    field("collectionViewsRoot", _collectionViewsRoot);
    field("openOneButton", _openOneButton);
    field("buyOneButton", _buyOneButton);
    field.Optional("openOneTexts", _openOneTexts);
    field("openSeveralButton", _openSeveralButton);
    field("buySeveralButton", _buySeveralButton);
    field.Optional("openSeveralTexts", _openSeveralTexts);
    field.Optional("collectableIcons", _collectableIcons);
    field.Optional("openCollectablesTexts", _openCollectablesTexts);
    field.Optional("tutorialPointer", _tutorialPointer);
    field.Optional("triggerQuestView", _triggerQuestView);
    field.Inject("_collectionsService", _collectionsService);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_renderService", _renderService);
    field.Inject("_collectablesUiService", _collectablesUiService);
    field.Inject("_cacheService", _cacheService);
}

void CollectionsOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("collections.title"));
    _descriptionText->SetText(Localization().GetString("collections.description"));
    for (const Ref<Text>& text : _openCollectablesTexts) text->SetText(Localization().GetString("collection.open"));
    // Labels and openings use the same constants, so the number on a button matches what a click
    // spends.
    for (const Ref<Text>& text : _openOneTexts) text->SetText(Format("x{0}", CollectionsService::OneOpenCount));
    for (const Ref<Text>& text : _openSeveralTexts) text->SetText(Format("x{0}", CollectionsService::SeveralOpenCount));

    _closeButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnCloseButtonClick);
    _tutorialButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnTutorialButtonClick);
    _openOneButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnOpenOneCollectablesButton);
    _openSeveralButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnOpenSeveralCollectablesButton);
    // Both buy buttons share a handler, since the shop is opened without a count.
    _buyOneButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnBuyCollectablesButton);
    _buySeveralButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnBuyCollectablesButton);
    if (_collectableShopButton) {
        _collectableShopButton->ClickListener().Subscribe(this, &CollectionsOverlay::OnCollectableShopClicked);
    }
}

Task<> CollectionsOverlay::RenderAsync(WorldStore store) {
    _worldStore = std::move(store);
    _rewardOverlayRequested = false;
    // The trigger views get the store before the subscription below, whose handler may compare
    // their trigger ids with the quest.
    for (const auto& view : _triggerQuestView) view->Initialize(_worldStore);
    // The cards must exist before RefreshVisual, which walks them.
    RenderCollections();
    RefreshVisual();
    _worldStore->States().Subscribe(this, [this](const Shared<World>& world) {
        const int held = SumHeld(*world);
        // The field starts at -1, which a sum of holdings does not reach, so the first state
        // delivered refreshes the screen.
        if (held != _collectablesHeld) {
            _collectablesHeld = held;
            RefreshVisual();
        }
        const std::string questId = world->Journal ? world->Journal->ActiveQuestId : std::string();
        // A world without a journal reads as an empty id and state 0. The stored state starts at
        // -1, so even then the first delivery differs and sets the pointer.
        const int state = world->Journal ? static_cast<int>(world->Journal->State) : 0;
        // Leaving here skips the pointer alone; the holdings have been dealt with above.
        if (questId == _questId && state == _journalState) return;
        _questId = questId;
        _journalState = state;
        RenderTutorialPointer();
    });
    // Cache events refresh without the sum comparison. One loop serves both directions, additions
    // and removals.
    for (const auto* cache : {&_cacheService->AddedCollectables(), &_cacheService->RemovedCollectables()}) {
        cache->Subscribe(this, [this](const CompositeCollectable&) { RefreshVisual(); });
    }
    co_return;
}

void CollectionsOverlay::RenderCollections() {
    Clear(_collectionViewsRoot, true);
    // Emptied along with the root, so that RefreshVisual does not reach cards of an earlier
    // render.
    _collectionViews.clear();
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    for (const auto& collection : OrBlank(params->Collections).Values) {
        const auto view = _collectionViewTemplate.Instantiate<CollectionExchangeView>(_collectionViewsRoot);
        view->Owner().SetName(collection->Id);
        view->Render(collection, _worldStore);
        // An exchange on one card refreshes the whole screen, because the cards count from the
        // same inventories and may require the same piece.
        view->ExchangedListener().Subscribe(this, &CollectionsOverlay::RefreshVisual);
        view->FocusListener().Subscribe(this, &CollectionsOverlay::OnFocusRequired);
        _collectionViews.push_back(view);
    }
}

void CollectionsOverlay::RefreshVisual() {
    // Guards the calls that can come before RenderAsync has set the store.
    if (!_worldStore) return;
    for (const auto& view : _collectionViews) view->RefreshVisual();
    for (const Ref<Image>& icon : _collectableIcons) icon->SetSprite(_collectablesService->FindSprite(Fossil));
    _collectablesUiService->Refresh(CombinedInventory(*_worldStore->State()));

    const int fossils = FossilsHeld();
    if (_fossilsCell) _fossilsCell->Render(Collectable::Of(Fossil, fossils));
    // Each open button and its buy button have opposite conditions, so one of each pair is
    // visible. With 7 Fossils and openings of one and ten, the first pair offers the opening and
    // the second the purchase.
    _openOneButton->Owner().SetActive(fossils >= CollectionsService::OneOpenCount);
    _buyOneButton->Owner().SetActive(fossils < CollectionsService::OneOpenCount);
    _openSeveralButton->Owner().SetActive(fossils >= CollectionsService::SeveralOpenCount);
    _buySeveralButton->Owner().SetActive(fossils < CollectionsService::SeveralOpenCount);
}

void CollectionsOverlay::RenderTutorialPointer() {
    if (!_tutorialPointer) return;
    const Shared<World> world = _worldStore->State();
    const Shared<QuestValue> quest = JournalQuery{world->Journal, Params().Current<ParamsWrapper>()}.Quest();
    // The quest must ask for a trigger on a building, and one of this screen's trigger views must
    // carry that target's id. Without a quest the result is false and the pointer is hidden.
    const bool asked =
        quest && quest->ActionType == ActionType::Trigger && quest->TargetValueType == TargetValueType::Building &&
        Any(_triggerQuestView,
            [&](const Ref<UiTriggerQuestView>& view) { return view->TriggerId() == quest->TargetValue; });
    // The journal's state is checked as well, so the pointer goes away once the quest is complete
    // though it is still the active one.
    _tutorialPointer->SetActive(asked && world->Journal && world->Journal->State != JournalState::Complete);
}

// Needs the store to be set: callers check it or run after RenderAsync.
int CollectionsOverlay::FossilsHeld() const {
    return CombinedInventory(*_worldStore->State()).Safe(Fossil);
}

Task<> CollectionsOverlay::OpenCollectionParts(int count) {
    // A second opening is dropped while the reward screen of the first is awaited.
    if (_rewardOverlayRequested || !_worldStore) co_return;
    // Nothing has been spent yet: with 7 Fossils an opening of ten goes to the shop and leaves the
    // 7 in place.
    if (FossilsHeld() < count) co_return co_await OnBuyCollectablesButton();

    // The copy keeps the payment and the pieces on the same store.
    const WorldStore store = _worldStore;
    // The payment comes before the generation, so the generator is handed a store from which the
    // Fossils have already been removed.
    store->Dispatch(InventoryUpdated{AsInventoryType(Fossil),
                                     UpdateType::Remove,
                                     ResourceSourceType::Collections,
                                     {Collectable::Of(Fossil, count)}});
    const List<Collectable> parts = _collectionsService->GenerateCollectionsParts(count, *store);

    // Two parallel lists: groups[i] holds the pieces for inventories[i]. Pieces for inventories A,
    // B and A give two entries, with the first and third pieces merged under A.
    std::vector<InventoryType> inventories;
    std::vector<CompositeCollectable> groups;
    for (const auto& part : parts) {
        const InventoryType inventory = AsInventoryType(part->Type);
        auto found = std::ranges::find(inventories, inventory);
        if (found == inventories.end()) {
            inventories.push_back(inventory);
            groups.emplace_back();
            // Adding to the vector may move its elements and invalidate the iterator, so it is
            // taken again, now at the new last entry.
            found = std::prev(inventories.end());
        }
        CompositeCollectable& group = groups[found - inventories.begin()];
        // The increased group is the returned value, so it has to be assigned back.
        group = group.Increase(*part);
    }
    // One action for each inventory, however many pieces go into it.
    for (std::size_t i = 0; i < inventories.size(); ++i) {
        store->Dispatch(InventoryUpdated{inventories[i], UpdateType::Add, ResourceSourceType::Collections,
                                         groups[i].Collectables()});
    }

    RefreshVisual();
    // On the path that pays there is no suspension between the guard at the top and this line, so
    // the flag needs to cover only the wait below.
    _rewardOverlayRequested = true;
    // The reward screen gets the pieces as they were generated, not the merged groups.
    co_await Ui().OpenOverlayAsync<RewardOverlay>({parts, false}, OpenType::Stack, true);
    _rewardOverlayRequested = false;
}

Task<> CollectionsOverlay::OnCloseButtonClick() {
    return CloseAsync();
}

Task<> CollectionsOverlay::OnTutorialButtonClick() {
    co_await Ui().OpenOverlayAsync<CollectionsTutorialOverlay>(UnitRef::Default, OpenType::Stack, true);
}

// Reached from both buy buttons and from an opening that lacks Fossils; the source type tells the
// shop it was a shortage.
Task<> CollectionsOverlay::OnBuyCollectablesButton() {
    co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {_worldStore, CollectableType::Fossil, ShopSourceType::CollectionsNotEnough, ShopOpenType::Forced},
        OpenType::Stack, true);
}

Task<> CollectionsOverlay::OnCollectableShopClicked() {
    // Differs from the buy handler in the source type alone, which marks a visit by choice.
    co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {_worldStore, CollectableType::Fossil, ShopSourceType::CollectionsClicked, ShopOpenType::Forced},
        OpenType::Stack, true);
}

Task<> CollectionsOverlay::OnOpenOneCollectablesButton() {
    return OpenCollectionParts(CollectionsService::OneOpenCount);
}

Task<> CollectionsOverlay::OnOpenSeveralCollectablesButton() {
    return OpenCollectionParts(CollectionsService::SeveralOpenCount);
}

// The screens step aside while the camera shows where the piece is found.
Task<> CollectionsOverlay::OnFocusRequired(CollectableType type) {
    // The list is taken once, so the screens shown again at the end are the same ones that were
    // hidden.
    const std::vector<Ref<IOverlayBase>> overlays = Ui().Overlays();
    const auto setShown = [&overlays](bool shown) {
        for (const auto& overlay : overlays) {
            // Overlays that are not an OverlayBehaviour are left as they are.
            if (const auto behaviour = overlay.As<OverlayBehaviour>()) behaviour->Owner().SetActive(shown);
        }
    };
    setShown(false);
    const FocusTarget target = AsRenderObject(type, _worldStore->State(), Context());
    // A piece without a place in the world gives None: the camera stays and the screens come
    // straight back. Otherwise they return after the awaited focus call.
    if (target.Type != ObjectType::None) co_await _renderService->FocusAsync(target.Id, target.Type, true);
    setShown(true);
}

}  // namespace Borea
