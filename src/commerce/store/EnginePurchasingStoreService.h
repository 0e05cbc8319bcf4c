/*
 * Declares the store service, which is at once the store the game calls and the listener the
 * platform calls back. The listener side is inherited privately, so only the service itself can
 * hand it out, as it does when it starts the platform. Two optional members carry the pending
 * work: one the initialization under way, the other the single native purchase that awaits an
 * answer.
 */
#pragma once

#include <optional>

#include "base/Subject.h"
#include "commerce/store/providers/IFilterBaseProvider.h"
#include "commerce/store/providers/IProductsProvider.h"
#include "commerce/store/providers/IStorageProvider.h"
#include "framework/injection/IBootstrapService.h"
#include "framework/settings/ISettingsService.h"
#include "framework/storage/PurchaseLedger.h"
#include "framework/store/IStoreService.h"
#include "model/logger/ILoggerService.h"
#include "model/store/StoreOptions.h"
#include "sdk/purchasing/IPurchasing.h"

namespace Tarnis {

/// The store over the platform's purchasing. What costs real money is bought there; what costs currency, an advert or
/// nothing is only recorded.
class EnginePurchasingStoreService final : public Lifetime,
                                           public IStoreService,
                                           public IBootstrapService,
                                           private IStoreListener {
public:
    EnginePurchasingStoreService(IProductsProvider& products, IStorageProvider& storage,
                                 IFilterBaseProvider& filterBase, Tarnis::PurchaseLedger& ledger, IStoreOptions options,
                                 ISettingsService& settings, ILoggerService& logger);

    /// After a failure, the next call starts over.
    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return 100; }

    // Equal to Initialized(), and true as well when the catalogue has no native products and the
    // platform was never started.
    bool Available() const override { return _initialized; }
    Observable<> AvailableListener() const override { return _availableSubject; }
    // Carries platform purchases, including those that arrive with no caller waiting; a local
    // purchase is not sent here.
    Observable<Shared<Purchase>> CompleteListener() const override { return _completeSubject; }
    // Hears of refusals and platform failures, but not of a second purchase turned away while one
    // is pending.
    Observable<PurchaseException> ExceptionListener() const override { return _exceptionSubject; }

    Task<List<Product>> ListAsync(Shared<IFilter> filter) override;
    Task<List<Product>> ListAsync(std::vector<std::string> tags) override;
    Task<List<Purchase>> PurchasedAsync() override { return _storage.PurchasesAsync(); }
    Task<Shared<Purchase>> PurchaseAsync(Shared<Product> product) override;
    Task<> RestoreAsync() override;
    // The extensions arrive with OnInitialized, so this stays false before that and in a store
    // without native products.
    bool CanRestore() const override { return static_cast<bool>(_extensions); }
    Task<Shared<IFilter>> DefaultFilterAsync() override;

private:
    using PurchaseSource = CompletionSource<Shared<Purchase>>;

    /// The one caller that waits for the platform's answer.
    struct Buyer {
        // The platform's id for the product, against which an answer is matched.
        std::string ProductId;
        // Shares its state with the source that PurchaseNativeAsync awaits, so settling this copy
        // resumes the caller.
        PurchaseSource Outcome;
    };

    void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) override;
    void OnInitializeFailed(InitializeFailureCode reason) override;
    void OnInitializeFailed(InitializeFailureCode reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const NativeProduct& product, PurchaseFailureCode reason) override;
    void OnPurchaseFailed(const NativeProduct& product, const PurchaseFailureDescription& description) override;

    Task<> StartPlatformAsync(PurchasingConfiguration configuration);
    Task<> CollectOutdatedAsync(List<Product> products);
    void FailInitialization(std::exception_ptr failure);
    void BecomeAvailable();

    Shared<NativeProduct> FindNative(const std::string& productId) const;
    Task<Shared<Purchase>> PurchaseNativeAsync(Shared<Product> product);
    Task<Shared<Purchase>> PurchaseLocalAsync(Shared<Product> product);
    // Never returns, so the code after a call can rely on the condition that was checked.
    [[noreturn]] void Refuse(PurchaseFailureCode reason, const std::string& message);

    // Takes the event by value, as it runs on after ProcessPurchase has returned.
    Task<> ProcessAsync(PurchaseEvent delivered);
    Task<Shared<Purchase>> RecordAsync(PurchaseEvent delivered);
    void Announce(const Shared<Purchase>& purchase);
    void FailBuyer(const std::string& productId, std::exception_ptr failure);
    void LogFailure(PurchaseFailureCode reason, std::string_view message);
    /// The waiting caller's source if it waits for that product, after which nobody waits.
    std::optional<PurchaseSource> TakeBuyer(const std::string& productId);

    IProductsProvider& _products;
    IStorageProvider& _storage;
    IFilterBaseProvider& _filterBase;
    Tarnis::PurchaseLedger& _ledger;
    IStoreOptions _options;
    ISettingsService& _settings;
    ILoggerService& _logger;

    Subject<Shared<Purchase>> _completeSubject;
    Subject<PurchaseException> _exceptionSubject;
    // Replays its signal, so one who subscribes after the store has opened is still told.
    ReplaySubject<> _availableSubject;

    // Empty until OnInitialized, even if the service is already available without native products.
    Service<IStoreController> _controller;
    Service<IExtensionProvider> _extensions;
    // Set while the platform is starting; later callers of InitializeAsync await the same source.
    // Success and failure both empty it.
    std::optional<CompletionSource<>> _initializing;
    // Set from the start of a native purchase until its answer, and while set it blocks every
    // other purchase.
    std::optional<Buyer> _buyer;
    // Goes up once, in BecomeAvailable, and is never lowered; a failed start leaves it false.
    bool _initialized = false;
};

}  // namespace Tarnis
