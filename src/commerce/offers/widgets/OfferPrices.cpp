/*
 * Chooses the text of an offer's price by trying the platform price, then a currency cost, then an
 * advert requirement, and last the word for free.
 */
#include "commerce/offers/widgets/OfferPrices.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "framework/localization/ILocalizationService.h"
#include "model/store/ProductExtensions.h"

namespace Borea::OfferPrices {

std::string PriceText(const Shared<Tarnis::Product>& product, Tarnis::ILocalizationService& localization) {
    if (!product) return {};
    if (Tarnis::ProductExtensions::AnyNativeType(product)) {
        return Tarnis::ProductExtensions::NativePrice<std::string>(product);
    }
    if (const Shared<Collectable> price = AsPrimary(ProductExtensions::AsSubtract(product))) {
        return Format("{0}", price->Amount);
    }
    // Reached only when neither price applies, so a product with both a currency cost and an
    // advert shows the amount.
    const bool advert = Any(product->Requirements, [](const Shared<Tarnis::Requirement>& requirement) {
        return requirement->Type == Tarnis::RequirementType::Ads;
    });
    return localization.GetString(advert ? "ad" : "free");
}

}  // namespace Borea::OfferPrices
