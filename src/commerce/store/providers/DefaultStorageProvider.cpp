/*
 * Reads and writes purchases as one part of the latest user's properties.
 */
#include "commerce/store/providers/DefaultStorageProvider.h"

#include "base/Sequences.h"
#include "model/user/Properties.h"

namespace Borea {

Task<> DefaultStorageProvider::StoreAsync(List<Purchase> purchases, bool overwrite) {
    // Starts from the present properties, so that everything but the purchases is carried over
    // when the user is updated.
    Properties::Builder next{*_users.Latest()->Properties<Properties>()};
    next.Purchases = overwrite ? purchases.Items() : Concat(next.Purchases, purchases);
    co_await _users.UpdateAsync(next.Build());
}

Task<List<Purchase>> DefaultStorageProvider::PurchasesAsync() {
    co_return _users.Latest()->Properties<Properties>()->Purchases;
}

}  // namespace Borea
