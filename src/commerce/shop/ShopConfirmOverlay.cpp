/*
 * Fills a confirmation screen from a product: its price, its first content, an optional
 * description and the icon of the currency or advert it costs. The balance in the given world is
 * compared with the price, and the first render ties the confirm button to either the purchase or
 * the not-enough path. Both paths raise their event and then close the screen.
 */
#include "commerce/shop/ShopConfirmOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "model/store/ProductExtensions.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void ShopConfirmOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("confirmButton", _confirmButton);
    field("closeButton", _closeButton);
    field("previewImage", _previewImage);
    field("priceLabel", _priceLabel);
    field("amountText", _amountText);
    field("titleText", _titleText);
    field("descriptionText", _descriptionText);
    field("softIcon", _softIcon);
    field("hardIcon", _hardIcon);
    field("adIcon", _adIcon);
    field.Inject("_collectablesService", _collectablesService);
}

Task<> ShopConfirmOverlay::RenderAsync(ShopConfirmOverlayContext context) {
    // The context is kept in the member because the button handlers need the product after this
    // render has finished.
    _arguments = std::move(context);
    const Shared<Product>& product = _arguments.Product;
    const Satchel satchel = ProductExtensions::AsSatchel(product);
    // A product that subtracts nothing has no primary collectable, which leaves the price type at
    // None and the price at 0.
    const Shared<Collectable> primary = AsPrimary(ProductExtensions::AsSubtract(product));
    const CollectableType priceType = primary ? primary->Type : CollectableType::None;
    const int price = primary ? primary->Amount : 0;
    const Shared<Collectable> shown = satchel.Collectables.empty() ? nullptr : satchel.Collectables.Collectables()[0];
    const bool ad = Any(product->Requirements, [](const Shared<Tarnis::Requirement>& requirement) {
        return requirement->Type == Tarnis::RequirementType::Ads;
    });

    _titleText->SetText(Localization().GetString("shop.confirm.title"));
    // A missing description and an empty one are treated alike: the text's whole object is hidden.
    const bool described = _arguments.Description && !_arguments.Description->empty();
    _descriptionText->Owner().SetActive(described);
    if (described) _descriptionText->SetText(*_arguments.Description);

    // An advert as a requirement takes precedence over the number on the label, wherever it stands
    // in the list.
    _priceLabel->SetText(ad ? Localization().GetString("ad") : Format("{0}", price));
    _softIcon->SetActive(priceType == CollectableType::Soft);
    _hardIcon->SetActive(priceType == CollectableType::Hard);
    _adIcon->SetActive(ad);

    const CollectableType shownType = shown ? shown->Type : CollectableType::None;
    _amountText->SetText(Format("{0}", shown ? shown->Amount : 0));
    _previewImage->SetSprite(_collectablesService->FindShopSprite(shownType, ProductExtensions::IconIndex(product)));

    // Without a world, or without an entry for the price's currency, the balance counts as 0. A
    // price of 0 can still be paid, since the test below is strictly less than.
    int have = 0;
    if (_arguments.State) {
        const auto held = FirstOrDefault(_arguments.State->Collectables, Where(&Collectable::Type, priceType));
        if (held) have = held->Amount;
    }
    // Listeners are attached on the first render only, as a second set would make one tap run its
    // handler twice.
    if (!_rendered) {
        _rendered = true;
        // Holding 30 against a price of 50 turns the label red and selects the not-enough handler;
        // holding exactly 50 selects the purchase.
        if (have < price) {
            _priceLabel->SetColor(NotEnoughColor);
            _confirmButton->ClickListener().Subscribe(this, &ShopConfirmOverlay::OnNotEnoughAsync);
        } else {
            _confirmButton->ClickListener().Subscribe(this, &ShopConfirmOverlay::OnConfirmAsync);
        }
        _closeButton->ClickListener().Subscribe(this, &ShopConfirmOverlay::CloseAsync);
    }
    // Nothing above is awaited; this statement is what makes the method a coroutine.
    co_return;
}

Task<> ShopConfirmOverlay::OnConfirmAsync() {
    // The event goes out before the closing starts, and the closing task is returned for the
    // caller to await.
    _purchaseSubject.OnNext(_arguments.Product);
    return CloseAsync();
}

Task<> ShopConfirmOverlay::OnNotEnoughAsync() {
    _notEnoughSubject.OnNext();
    return CloseAsync();
}

}  // namespace Borea
