#pragma once

#include <string>

#include "model/store/Product.h"

namespace Tarnis {
class ILocalizationService;
}

namespace Borea::OfferPrices {

/// The platform's price; else the amount of currency, "Free" for nothing, or the advert's word.
std::string PriceText(const Shared<Tarnis::Product>& product, Tarnis::ILocalizationService& localization);

}  // namespace Borea::OfferPrices
