/*
 * Wires the claim button straight to the inherited hard currency purchase, and writes the price as
 * a bare number at each render.
 */
#include "commerce/collectables/CurrencyCollectableView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Borea {

void CurrencyCollectableView::Describe(Fields& field) {
    BaseCollectableView::Describe(field);
    field("claimButton", _claimButton);
    field("priceText", _priceText);
}

void CurrencyCollectableView::OnInjectComplete() {
    _claimButton->ClickListener().Subscribe(this, &CurrencyCollectableView::PurchaseForHard);
}

// The entry goes unused here, since the figure comes from the inherited HardPrice.
void CurrencyCollectableView::OnRender(const FreeCollectable&) {
    _priceText->SetText(Format("{0}", HardPrice()));
}

}  // namespace Borea
