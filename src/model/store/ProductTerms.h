#pragma once

#include <string>

#include "base/TimeSpan.h"
#include "model/store/Product.h"

namespace Tarnis::ProductExtensions {

Shared<Product> WithNative(const Shared<Product>& product, Shared<NativeProduct> native);

/// Whether the product is sold for real money.
bool AnyNativeType(const Shared<Product>& product);

/// The platform's price as a `float` or a localised `std::string`; zero or empty without a platform product.
template <class T>
T NativePrice(const Shared<Product>& product) {
    if (!product->Native) return {};
    if constexpr (std::same_as<T, float>)
        return static_cast<float>(product->Native->LocalizedPrice);
    else if constexpr (std::same_as<T, std::string>)
        return product->Native->LocalizedPriceText;
    else
        static_assert(false, "only <float> and <string> prices are supported");
}

std::string NativeCurrency(const Shared<Product>& product);

// Each span comes from the first requirement of its kind, and is zero without one.

/// How long the product is hidden after a purchase.
TimeSpan Rollback(const Shared<Product>& product);

/// How long the product is offered.
TimeSpan Duration(const Shared<Product>& product);

/// The pause between two offers.
TimeSpan Recurring(const Shared<Product>& product);

/// How long a purchase is remembered.
TimeSpan DeleteAfter(const Shared<Product>& product);

}  // namespace Tarnis::ProductExtensions
