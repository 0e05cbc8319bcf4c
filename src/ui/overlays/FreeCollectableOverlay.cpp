/*
 * Shows one giveaway as two cards, one paid by watching an advert and one in hard currency, and
 * reports which was taken. Fixed texts and subscriptions are set once after injection, while
 * RenderAsync fills in what depends on the context. Neither path grants or charges anything here;
 * both close the screen and notify through a subject.
 */
#include "ui/overlays/FreeCollectableOverlay.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/overlays/HardPrices.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void FreeCollectableOverlay::Offer::Describe(Fields& field) {
    field("contentText", ContentText);
    field("icon", Icon);
    field("amountText", AmountText);
    field("buttonText", ButtonText);
}

void FreeCollectableOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field.Required("adOffer", _adOffer);
    field("adButton", _adButton);
    field.Required("hardOffer", _hardOffer);
    field("hardButton", _hardButton);
    field("closeButton", _closeButton);
    field.Inject("_collectablesService", _collectablesService);
}

void FreeCollectableOverlay::OnInjectComplete() {
    _adButton->RewardedListener().Subscribe(this, &FreeCollectableOverlay::OnRewardedAsync);
    _hardButton->ClickListener().Subscribe(this, &FreeCollectableOverlay::OnHardClickAsync);
    _closeButton->ClickListener().Subscribe(this, &FreeCollectableOverlay::CloseAsync);

    // The hard card's button text is left out here because it shows a price, which RenderAsync
    // works out.
    _titleText->SetText(Localization().GetString("bonus.title"));
    _adOffer.ButtonText->SetText(Localization().GetString("watch"));
    _adOffer.ContentText->SetText(Localization().GetString("get"));
    _hardOffer.ContentText->SetText(Localization().GetString("get"));
}

Task<> FreeCollectableOverlay::RenderAsync(FreeCollectableOverlayContext context) {
    // The reference stays valid because the context is taken by value. The giveaway and both its
    // forms must be present, as they are dereferenced unchecked.
    const FreeCollectable& giveaway = *context.FreeCollectable;
    _adButton->SetPlacement(context.AdPlacement);
    RenderOffer(_adOffer, *giveaway.Collectable);
    RenderOffer(_hardOffer, *giveaway.CollectableHard);
    _hardOffer.ButtonText->SetText(ToText(HardPriceOf(*giveaway.CollectableHard, *Params().Current<ParamsWrapper>())));
    co_return;
}

void FreeCollectableOverlay::RenderOffer(const Offer& offer, const Collectable& collectable) {
    offer.Icon->SetSprite(_collectablesService->FindSprite(collectable.Type));
    // An amount of 50 is shown as "+50".
    offer.AmountText->SetText(Format("+{0}", collectable.Amount));
}

Task<> FreeCollectableOverlay::OnRewardedAsync() {
    // The close is awaited first, so listeners can open another screen without this one in the
    // way.
    co_await CloseAsync();
    _rewardedSubject.OnNext();
}

Task<> FreeCollectableOverlay::OnHardClickAsync() {
    // Listeners run before the close begins. This is a plain function, not a coroutine, so the
    // caller gets the closing task itself to wait on.
    _hardClickSubject.OnNext();
    return CloseAsync();
}

}  // namespace Borea
