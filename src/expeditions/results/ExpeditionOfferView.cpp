/*
 * Presents one product as a bonus offer and turns taps on its button into events of its own
 * subject. Render may be called again with another product or with none, which shows or hides the
 * whole object.
 */
#include "expeditions/results/ExpeditionOfferView.h"

#include "base/Format.h"
#include "commerce/offers/IOffersService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "model/store/ProductExtensions.h"
#include "model/store/ProductTerms.h"

namespace Borea {

int BonusPercent(float bonus) {
    return TruncateToInt(bonus * 100.0f);
}

void ExpeditionOfferView::Describe(Fields& field) {
    field("button", _button);
    field("titleText", _titleText);
    field("daysText", _daysText);
    field("bonusText", _bonusText);
    field("priceText", _priceText);
    field.Inject("_offersService", _offersService);
}

void ExpeditionOfferView::OnInjectComplete() {
    // The event carries no product, so a subscriber has to know which one this view was given.
    _button->ClickListener().Subscribe(this, [this] { _onClickSubject.OnNext(Unit{}); });
}

void ExpeditionOfferView::Render(const Shared<Tarnis::Product>& product) {
    // Without its product the store sells no such bonus, so there is nothing to offer.
    Owner().SetActive(static_cast<bool>(product));
    // The texts below are read from the product, so an absent one must stop here; the hidden view
    // keeps its old texts.
    if (!product) return;
    _titleText->SetText(_offersService->TitleShort(ProductExtensions::OfferType(product)));
    _daysText->SetText(Localization().GetPlural("days", ProductExtensions::Days(product)));
    _bonusText->SetText(Format("+{0}%", BonusPercent(ProductExtensions::Bonus(product))));
    _priceText->SetText(ProductExtensions::NativePrice<std::string>(product));
}

}  // namespace Borea
