/*
 * Shared behaviour of the small collectable offers. Render stores the entry, fills the texts and
 * icons, sets visibility and then lets the subclass finish through OnRender. The stored entry is
 * what the reward and purchase paths work on later, so Render has to come before them. Both paths
 * change the inventory first and play the flight into the HUD afterwards.
 */
#include "commerce/collectables/BaseCollectableView.h"

#include "base/Format.h"
#include "commerce/ads/AdRewards.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "ui/overlays/HardPrices.h"

namespace Borea {

void BaseCollectableView::Describe(Fields& field) {
    field("collectableImages", _collectableImages);
    field("collectableTexts", _collectableTexts);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_collectablesUiService", _collectablesUiService);
}

// Any entry that is not soft currency, including one without a collectable, falls to the general
// placement. Render reports with this choice, and subclasses use it for the advert itself.
Shared<IAdPlacement> BaseCollectableView::AdPlacementOf(const FreeCollectable& freeCollectable) {
    if (freeCollectable.Collectable && freeCollectable.Collectable->Type == CollectableType::Soft) {
        return Share(AddSoftReward{});
    }
    return Share(AddCollectablesReward{});
}

void BaseCollectableView::Render(Shared<FreeCollectable> entry) {
    // The entry is stored even when it is null. The picture then stays, but OnRewarded and
    // PurchaseForHard do nothing and HardPrice gives 0.
    freeCollectable = std::move(entry);
    if (!freeCollectable) return;
    EnsureInjected();
    const Shared<Collectable> amount = GetCollectable(*freeCollectable);
    // The subclass decides which amount is displayed. If it returns none, the earlier texts and
    // icons remain.
    if (amount) {
        for (const Ref<Text>& text : _collectableTexts) text->SetText(Format("+{0}", amount->Amount));
        const Sprite icon = _collectablesService->FindSprite(amount->Type);
        for (const Ref<Image>& image : _collectableImages) image->SetSprite(icon);
    }
    Owner().SetActive(IsAvailable());
    // By default the offer is reported only when the view is available, and once per Render call,
    // so rendering again reports again.
    if (SendRewardedOfferEvent()) Analytics().Event(RewardedOffer{*AdPlacementOf(*freeCollectable)});
    OnRender(*freeCollectable);
}

void BaseCollectableView::Show() {
    EnsureInjected();
    // An active view is left alone, so repeated calls do not restart the animation.
    if (Owner().ActiveSelf()) return;
    Owner().SetActive(true);
    // Starts at a quarter of the size and grows to full size in 0.25 seconds.
    Owner().SetLocalScale(Vector3{0.25f, 0.25f, 0.25f});
    Tweens::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack).SetLink(Owner());
}

void BaseCollectableView::Hide() {
    if (!Owner().ActiveSelf()) return;
    // The shrinking starts from full size. The object stays active for the 0.15 seconds it takes,
    // and ForceHide switches it off at the end.
    Owner().SetLocalScale(Vector3{1, 1, 1});
    Tweens::Scale(Owner(), 0, 0.15f).SetEase(Ease::InBack).SetLink(Owner()).OnComplete([this] { ForceHide(); });
}

void BaseCollectableView::ForceHide() {
    Tweens::Kill(Owner());
    Owner().SetActive(false);
}

Task<> BaseCollectableView::OnRewarded() {
    if (!freeCollectable || !freeCollectable->Collectable) co_return;
    // The collectable and the service are copied into locals, so nothing after the dispatch
    // depends on the view's members, even if a new entry is rendered meanwhile.
    const Shared<Collectable> collectable = freeCollectable->Collectable;
    const Service<ICollectablesUiService> collectablesUi = _collectablesUiService;
    Dispatch(AdRewardAdded(collectable));
    co_await collectablesUi->AppendAsync(List<Collectable>{collectable});
}

int BaseCollectableView::HardPrice() const {
    if (!freeCollectable || !freeCollectable->CollectableHard) return 0;
    return HardPriceOf(*freeCollectable->CollectableHard, *Params().Current<ParamsWrapper>());
}

Task<> BaseCollectableView::PurchaseForHard() {
    if (!freeCollectable || !freeCollectable->CollectableHard) co_return;
    const Shared<Collectable> bought = freeCollectable->CollectableHard;
    const int price = HardPrice();
    // Holding exactly the price is enough: with a price of 50, a player with 50 buys and one with
    // 49 is sent to the shop. Nothing is deducted on the shop path, and the purchase does not
    // resume afterwards.
    if (CompositeCollectable(State()->Collectables).Safe(CollectableType::Hard) < price) {
        co_await Ui().OpenOverlayAsync<ShopOverlay>(
            {AsStore(), CollectableType::Hard, ShopSourceType::FreeCollectable, ShopOpenType::Forced});
        co_return;
    }
    const Service<ICollectablesUiService> collectablesUi = _collectablesUiService;
    // Payment and delivery are dispatched back to back with no suspension between them, so the
    // coroutine cannot stop with the price paid and the goods not yet added.
    Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Remove, ResourceSourceType::Building,
                              List<Collectable>{Collectable::Of(CollectableType::Hard, price)}, nullptr});
    // The bought amount goes to the inventory that suits its type, while the price is taken from
    // the World one.
    Dispatch(InventoryUpdated{AsInventoryType(bought->Type), UpdateType::Add, ResourceSourceType::Building,
                              List<Collectable>{bought}, nullptr});
    co_await collectablesUi->AppendAsync(List<Collectable>{bought});
}

}  // namespace Borea
