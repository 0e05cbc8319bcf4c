/*
 * Opens an overlay for the current giveaway when its button is tapped, and routes the overlay's
 * two answers back to this view: a watched advert to OnRewarded, a hard currency click to
 * PurchaseForHard.
 */
#include "commerce/collectables/PopupCollectableView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "ui/overlays/FreeCollectableOverlay.h"

namespace Borea {

void PopupCollectableView::Describe(Fields& field) {
    BaseCollectableView::Describe(field);
    field("claimButton", _claimButton);
    field("freeText", _freeText);
}

void PopupCollectableView::OnInjectComplete() {
    // It opens the choice of an advert or gems, so it offers to take rather than promise something for nothing.
    _freeText->SetText(Localization().GetString("take"));
    _claimButton->ClickListener().Subscribe(this, &PopupCollectableView::OnButtonClick);
}

Task<> PopupCollectableView::OnButtonClick() {
    // Without an entry there is nothing to open, and the call below dereferences it.
    if (!freeCollectable) co_return;
    const Ref<FreeCollectableOverlay> overlay =
        co_await Ui().OpenOverlayAsync<FreeCollectableOverlay>({freeCollectable, AdPlacementOf(*freeCollectable)});
    // The view can go away while the overlay opens, and the handlers below capture it.
    if (!overlay || !IsAlive()) co_return;
    overlay->RewardedListener().Subscribe(overlay.Get(), [this] { return OnRewarded(); });
    overlay->HardClickListener().Subscribe(overlay.Get(), [this] { return OnHardClick(); });
}

}  // namespace Borea
