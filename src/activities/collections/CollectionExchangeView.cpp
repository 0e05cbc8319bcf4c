/*
 * Draws one collection as a card and trades its full set of pieces for the reward. Render must
 * come first, since it stores the collection and the world store that the refresh and the click
 * handlers work from. An exchange dispatches removals and then additions to the store, shows the
 * reward screen, refreshes the card and tells its listeners. Requests to locate a piece come up
 * from the part views and are passed on through the card's own subject.
 */
#include "activities/collections/CollectionExchangeView.h"

#include "activities/collections/CollectionRequiredView.h"
#include "activities/collections/TooltipView.h"
#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/actions/CharacterActions.h"
#include "model/logger/ILoggerService.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/overlays/RewardOverlay.h"

namespace Borea {
namespace {

// One positive amount is enough: rewards of 0 and 5 pay, while an empty list or a single 0 does
// not.
bool Pays(const CollectionsValue& collection) {
    return Any(collection.RewardCollectables, [](const Shared<Collectable>& reward) { return reward->Amount > 0; });
}

}  // namespace

void CollectionExchangeView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("collectionNameText", _collectionNameText);
    field("collectionPartTemplate", _collectionPartTemplate);
    field("collectionRequiredRoot", _collectionRequiredRoot);
    field("chestRewardRoot", _chestRewardRoot);
    field("chestInfoButton", _chestInfoButton);
    field("tooltipView", _tooltipView);
    field("oneRewardRoot", _oneRewardRoot);
    field("rewardText", _rewardText);
    field("rewardIcon", _rewardIcon);
    field("rewardAmountText", _rewardAmountText);
    field("exchangeAvailableButton", _exchangeAvailableButton);
    field("exchangeUnavailableButton", _exchangeUnavailableButton);
    field.Optional("exchangeTexts", _exchangeTexts);
    field.Inject("_collectablesService", _collectablesService);
}

void CollectionExchangeView::OnInjectComplete() {
    _exchangeAvailableButton->ClickListener().Subscribe(this, &CollectionExchangeView::OnExchangeAvailableClick);
    _exchangeUnavailableButton->ClickListener().Subscribe(this, &CollectionExchangeView::OnExchangeUnavailableClick);
    _chestInfoButton->ClickListener().Subscribe(this, &CollectionExchangeView::OnChestInfoClick);
    _rewardText->SetText(Localization().GetString("collection.reward"));
    for (const Ref<Text>& text : _exchangeTexts) text->SetText(Localization().GetString("collection.exchange"));
}

// May be called again with another collection: the part views are rebuilt from nothing and the
// tooltip behaviour is replaced.
void CollectionExchangeView::Render(const Shared<CollectionsValue>& collection, WorldStore worldStore) {
    _tooltipViewBehaviour = std::make_shared<TooltipViewBehaviour>(_tooltipView);
    _collection = collection;
    _worldStore = std::move(worldStore);

    Clear(_collectionRequiredRoot, true);
    // The list has to be emptied together with the root, because RefreshVisual walks it and would
    // otherwise reach views of the previous collection.
    _collectionRequiredViews.clear();
    for (const auto& part : _collection->RequiredCollectables) {
        const auto view = _collectionPartTemplate.Instantiate<CollectionRequiredView>(_collectionRequiredRoot);
        view->Render(part, _worldStore);
        // Forwarding through the card's subject lets the owner subscribe once for each card,
        // whatever the number of pieces.
        view->FocusListener().Subscribe(this, [this](CollectableType type) { _focusSubject.OnNext(type); });
        _collectionRequiredViews.push_back(view);
    }

    // This is no more than a warning: the card is still drawn, and RefreshVisual keeps both
    // exchange buttons hidden.
    if (!Pays(*_collection)) {
        Logger().Warning(
            Format("[Collections]: The collection {0} gives nothing, so it is not exchanged", _collection->Id));
    }
    const List<Collectable>& rewards = _collection->RewardCollectables;
    // Exactly one of the two roots is active, as the conditions are opposites: 3 rewards show the
    // chest, 1 shows the single reward.
    _chestRewardRoot->SetActive(rewards.size() > 1);
    _oneRewardRoot->SetActive(rewards.size() < 2);
    if (!rewards.empty()) {
        _rewardIcon->SetSprite(_collectablesService->FindSprite(rewards[0]->Type));
        _rewardAmountText->SetText(std::to_string(rewards[0]->Amount));
    }
    RefreshVisual();
}

// A set that pays nothing offers no exchange, neither the button that takes the set nor the one to the shop.
void CollectionExchangeView::RefreshVisual() {
    if (!_collection) return;
    _collectionNameText->SetText(Localization().GetString(_collection->CollectionNameKey));
    const bool pays = Pays(*_collection);
    const bool available = IsExchangeAvailable();
    // At most one button is visible. A paying set held in full shows the first, a paying set with
    // a piece short shows the second.
    _exchangeAvailableButton->Owner().SetActive(pays && available);
    _exchangeUnavailableButton->Owner().SetActive(pays && !available);
    for (const auto& view : _collectionRequiredViews) view->RefreshVisual();
}

bool CollectionExchangeView::IsExchangeAvailable() const {
    if (!_collection || !_worldStore) return false;
    // Counts what is held across the inventories together, so a piece need not lie in a particular
    // one.
    return CombinedInventory(*_worldStore->State()).Enough(CompositeCollectable{_collection->RequiredCollectables});
}

Task<> CollectionExchangeView::OnExchangeAvailableClick() {
    // Repeats the rule behind the hidden button, since going on would take the set and give
    // nothing for it.
    if (!_collection || !Pays(*_collection)) co_return;
    // The world may have changed since the button was shown.
    if (!IsExchangeAvailable()) co_return co_await OnExchangeUnavailableClick();
    // Local copies keep the exchange on one collection and one store even if Render replaces the
    // members while the reward screen is awaited.
    const Shared<CollectionsValue> collection = _collection;
    const WorldStore store = _worldStore;
    for (const auto& part : collection->RequiredCollectables) {
        // An action names a single inventory, which follows from the piece's type, so each piece
        // gets its own dispatch.
        store->Dispatch(
            InventoryUpdated{AsInventoryType(part->Type), UpdateType::Remove, ResourceSourceType::Collections, {part}});
    }
    for (const auto& reward : collection->RewardCollectables) {
        store->Dispatch(InventoryUpdated{
            AsInventoryType(reward->Type), UpdateType::Add, ResourceSourceType::Collections, {reward}});
    }
    co_await Ui().OpenOverlayAsync<RewardOverlay>({collection->RewardCollectables, false}, OpenType::Stack, true);
    // The world already holds the result here; the card and the listeners follow once the awaited
    // call has finished.
    RefreshVisual();
    _exchangedSubject.OnNext();
}

// Also the way out for OnExchangeAvailableClick when the set is no longer complete.
Task<> CollectionExchangeView::OnExchangeUnavailableClick() {
    co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {_worldStore, CollectableType::Fossil, ShopSourceType::CollectionsNotEnough, ShopOpenType::Forced},
        OpenType::Stack, true);
}

void CollectionExchangeView::OnChestInfoClick() {
    if (!_collection) return;
    // The bubble is placed at the info button first, and its active flag is read afterwards, so
    // the rewards are drawn only if this call has left it shown.
    _tooltipViewBehaviour->ShowTooltip(Ref(&_chestInfoButton->Owner()));
    // Its cells wake only in a shown bubble.
    if (_tooltipView->Owner().ActiveSelf()) _tooltipView->Render(_collection->RewardCollectables);
}

}  // namespace Borea
