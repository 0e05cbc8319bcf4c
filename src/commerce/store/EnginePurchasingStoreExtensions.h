#pragma once

#include "commerce/store/filters/ProductFilters.h"
#include "sdk/purchasing/IPurchasing.h"

namespace Tarnis::EnginePurchasingStoreExtensions {

/// Registers each product as what its requirements say it is. One that is both is registered twice.
inline PurchasingConfiguration AddProducts(PurchasingConfiguration configuration, const List<Product>& products) {
    for (const Shared<Product>& product : products) {
        if (ConsumableFilter{}.Apply(product)) configuration.push_back({product->ProductId, ProductKind::Consumable});
        if (NonConsumableFilter{}.Apply(product)) {
            configuration.push_back({product->ProductId, ProductKind::NonConsumable});
        }
    }
    return configuration;
}

}  // namespace Tarnis::EnginePurchasingStoreExtensions
