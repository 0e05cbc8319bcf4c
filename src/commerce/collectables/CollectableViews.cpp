/*
 * The concrete offers built on BaseCollectableView, which differ in how the player obtains the
 * entry. One has a rewarded button in place, one opens an overlay that offers both an advert and a
 * hard price, and one sells directly for hard currency. Their handlers are subscribed in
 * OnInjectComplete and act on the entry that the last Render stored.
 */
#include "commerce/collectables/CollectableViews.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void FreeCollectableView::Describe(Fields& field) {
    // The base call comes first so that the shared images, texts and services are bound as well;
    // the other views do the same.
    BaseCollectableView::Describe(field);
    field("freeText", _freeText);
    field("rewardedButton", _rewardedButton);
}

void FreeCollectableView::OnInjectComplete() {
    _rewardedButton->RewardedListener().Subscribe(this, &FreeCollectableView::OnRewarded);
    _freeText->SetText(Localization().GetString("free"));
}

void FreeCollectableView::OnRender(const FreeCollectable& entry) {
    // The button plays the same placement that Render reports for this entry, and it has to be set
    // anew because the type can change.
    _rewardedButton->SetPlacement(AdPlacementOf(entry));
}

void PopupCollectableView::Describe(Fields& field) {
    BaseCollectableView::Describe(field);
    field("claimButton", _claimButton);
    field("freeText", _freeText);
}

void PopupCollectableView::OnInjectComplete() {
    _freeText->SetText(Localization().GetString("free"));
    _claimButton->ClickListener().Subscribe(this, &PopupCollectableView::OnButtonClick);
}

Task<> PopupCollectableView::OnButtonClick() {
    // A tap before any entry was rendered, or after a null one, opens nothing.
    if (!freeCollectable) co_return;
    const Ref<FreeCollectableOverlay> overlay =
        co_await Ui().OpenOverlayAsync<FreeCollectableOverlay>({freeCollectable, AdPlacementOf(*freeCollectable)});
    // Opening the overlay suspends the coroutine, and the view may be gone by the time it resumes.
    // Both must be checked before the handlers capture this.
    if (!overlay || !IsAlive()) co_return;
    // The subscriptions are made in the overlay's name, not the view's, since each tap opens an
    // overlay and adds its own pair.
    overlay->RewardedListener().Subscribe(overlay.Get(), [this] { return OnRewarded(); });
    overlay->HardClickListener().Subscribe(overlay.Get(), [this] { return OnHardClick(); });
}

void CurrencyCollectableView::Describe(Fields& field) {
    BaseCollectableView::Describe(field);
    field("claimButton", _claimButton);
    field("priceText", _priceText);
}

void CurrencyCollectableView::OnInjectComplete() {
    _claimButton->ClickListener().Subscribe(this, &CurrencyCollectableView::PurchaseForHard);
}

void CurrencyCollectableView::OnRender(const FreeCollectable&) {
    // The parameter can be ignored because Render has already stored the entry that HardPrice
    // reads. An entry without a hard offer shows 0.
    _priceText->SetText(Format("{0}", HardPrice()));
}

}  // namespace Borea
