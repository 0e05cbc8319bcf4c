#pragma once

#include <string>
#include <string_view>

#include "model/store/Product.h"

namespace Tarnis {

/// One product as the stand-in store lists it.
struct PriceEntry {
    std::string ProductId;
    double Price = 0;
    /// The text and the sprite on the payment sheet, which has its own for an entry without them.
    std::string TitleKey;
    std::string Icon;

    static void Fields(auto&& field) {
        field("productId", &PriceEntry::ProductId);
        field("price", &PriceEntry::Price);
        field("titleKey", &PriceEntry::TitleKey);
        field("icon", &PriceEntry::Icon);
    }
};

/// What the stand-in store sells, from `content/settings/prices.json`.
struct PriceTable {
    static constexpr std::string_view AssetPath = "settings/prices.json";

    static PriceTable Load();

    std::string CurrencyCode;
    /// Such as "${0:F2}".
    std::string PriceFormat;
    List<PriceEntry> Products;

    Shared<PriceEntry> Find(const std::string& productId) const;
    /// Not available for purchase when the table lacks it.
    Shared<NativeProduct> AsNative(const std::string& productId) const;

    static void Fields(auto&& field) {
        field("currencyCode", &PriceTable::CurrencyCode);
        field("priceFormat", &PriceTable::PriceFormat);
        field("products", &PriceTable::Products);
    }
};

}  // namespace Tarnis
