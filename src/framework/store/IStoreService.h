#pragma once

#include <string>
#include <vector>

#include "framework/Framework.h"
#include "framework/store/IFilter.h"
#include "model/store/Purchase.h"
#include "model/store/StoreErrors.h"

namespace Tarnis {

/// Lists and sells the catalogue. It only records a purchase: `IStoreApplyService` then grants what was bought.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual bool Available() const = 0;
    /// Fires when the store becomes available, or at once if it is.
    virtual Observable<> AvailableListener() const = 0;
    /// Each purchase through the platform, restored and late ones included.
    virtual Observable<Shared<Purchase>> CompleteListener() const = 0;
    virtual Observable<PurchaseException> ExceptionListener() const = 0;

    /// Copies of the products that pass the filter, or without one the default filter, in catalogue order.
    virtual Task<List<Product>> ListAsync(Shared<IFilter> filter) = 0;
    /// The products that pass the default filter and carry every tag.
    virtual Task<List<Product>> ListAsync(std::vector<std::string> tags) = 0;
    virtual Task<List<Purchase>> PurchasedAsync() = 0;

    /// Takes a listed product. Fails with a `PurchaseException` when it is cancelled or another purchase is under way.
    virtual Task<Shared<Purchase>> PurchaseAsync(Shared<Product> product) = 0;
    /// Has the platform deliver again what the player owns for good.
    virtual Task<> RestoreAsync() = 0;
    /// Whether the platform's store has started and can deliver again what was bought.
    virtual bool CanRestore() const = 0;

    /// A `CompositeFilter` of what the player may be offered now.
    virtual Task<Shared<IFilter>> DefaultFilterAsync() = 0;
};

}  // namespace Tarnis
