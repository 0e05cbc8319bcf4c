#pragma once

#include "base/Task.h"
#include "model/store/Purchase.h"

namespace Tarnis {

/// Where the store keeps the player's purchases.
class IStorageProvider {
public:
    virtual ~IStorageProvider() = default;

    /// Appends it, also when it is there already.
    virtual Task<> StoreAsync(Shared<Purchase> purchase) = 0;
    /// Appends them, or with `overwrite` replaces what is stored.
    virtual Task<> StoreAsync(List<Purchase> purchases, bool overwrite) = 0;
    virtual Task<List<Purchase>> PurchasesAsync() = 0;
};

}  // namespace Tarnis
