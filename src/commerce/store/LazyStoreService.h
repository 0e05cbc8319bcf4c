/*
 * Presents one purchasing store, held by value, as both a store and a bootstrap service. State
 * queries and listeners go straight to it and answer at once, while the asynchronous operations
 * first wait for its initialization.
 */
#pragma once

#include "commerce/store/EnginePurchasingStoreService.h"

namespace Borea {

/// Starts the real store without holding up the bootstrap, and makes every call wait for it. A call made after a
/// failed start tries again.
class LazyStoreService final : public IStoreService, public IBootstrapService {
public:
    // The logger is kept by reference and must outlive this object.
    LazyStoreService(IProductsProvider& products, IStorageProvider& storage, IFilterBaseProvider& filterBase,
                     PurchaseLedger& ledger, ISettingsService& settings, ILoggerService& logger)
        : _store(products, storage, filterBase, ledger, Options{}, settings, logger), _logger(logger) {}

    Task<> InitializeAsync() override;
    // Reports the wrapped store's state, so it can still be false after InitializeAsync here has
    // returned.
    bool Initialized() const override { return _store.Initialized(); }
    int Level() const override { return _store.Level(); }

    bool Available() const override { return _store.Available(); }
    Observable<> AvailableListener() const override { return _store.AvailableListener(); }
    Observable<Shared<Purchase>> CompleteListener() const override { return _store.CompleteListener(); }
    Observable<PurchaseException> ExceptionListener() const override { return _store.ExceptionListener(); }

    Task<List<Product>> ListAsync(Shared<IFilter> filter) override;
    Task<List<Product>> ListAsync(std::vector<std::string> tags) override;
    Task<List<Purchase>> PurchasedAsync() override;
    Task<Shared<Purchase>> PurchaseAsync(Shared<Product> product) override;
    Task<> RestoreAsync() override;
    bool CanRestore() const override { return _store.CanRestore(); }
    Task<Shared<IFilter>> DefaultFilterAsync() override;

private:
    // Ends normally even when the wrapped start fails, since the failure goes to the log.
    Task<> StartAsync();

    // Declared before _logger and so constructed first; the constructor has to hand it the logger
    // parameter, as the member is not bound yet.
    EnginePurchasingStoreService _store;
    ILoggerService& _logger;
};

}  // namespace Borea
