/*
 * Adapts the user service to the storage interface and holds no purchases of its own.
 */
#pragma once

#include "commerce/store/providers/IStorageProvider.h"
#include "model/user/IUserService.h"

namespace Borea {

/// Keeps the purchases in the user's properties.
class DefaultStorageProvider final : public IStorageProvider {
public:
    // The service is kept by reference and must outlive this provider.
    explicit DefaultStorageProvider(IUserService& users) : _users(users) {}

    // A single purchase becomes a list of one and is appended by the overload below.
    Task<> StoreAsync(Shared<Purchase> purchase) override { return StoreAsync({std::move(purchase)}, false); }
    Task<> StoreAsync(List<Purchase> purchases, bool overwrite) override;
    Task<List<Purchase>> PurchasesAsync() override;

private:
    IUserService& _users;
};

}  // namespace Borea
