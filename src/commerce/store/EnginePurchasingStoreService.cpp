/*
 * Sells products through the platform's purchasing and keeps a stored record of what was bought.
 * InitializeAsync registers the native products, and the platform answers through OnInitialized or
 * OnInitializeFailed, which settle the callers that wait. PurchaseAsync hands a native product to
 * the platform, whose answer comes later through ProcessPurchase or OnPurchaseFailed and settles
 * the one buyer on hold; other products are stored at once. A newly delivered purchase is stored,
 * entered in the ledger, persisted, confirmed and only then announced, and that order must hold.
 */
#include "commerce/store/EnginePurchasingStoreService.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/store/EnginePurchasingStoreExtensions.h"
#include "commerce/store/filters/CompositeFilter.h"
#include "commerce/store/filters/PlayerFilters.h"
#include "commerce/store/filters/ProductFilters.h"
#include "commerce/store/filters/PurchaseFilters.h"
#include "commerce/store/filters/TimeFilters.h"
#include "engine/scene/Waits.h"
#include "framework/utilities/RichEngine.h"
#include "model/store/ProductTerms.h"
#include "model/user/PastStamps.h"

namespace Tarnis {
namespace {

constexpr auto UnknownReason = "unknown reason";

IPurchasing& Purchasing() {
    return Runtime::Current().Instance<IPurchasing>();
}

std::string PlatformName() {
    if (RichEngine::IsAndroid()) return "Android";
    return RichEngine::IsApple() ? "Apple" : "Other";
}

// A purchase whose product has left the catalogue, or whose product has no delete-after
// requirement, is never outdated. The limit itself counts as passed: with a span of 30 minutes, a
// purchase made at 10:00 is outdated at exactly 10:30.
bool IsOutdated(const Purchase& purchase, const List<Product>& products, DateTime now) {
    using enum RequirementType;
    const Shared<Product> product = FirstOrDefault(products, Where(&Product::ProductId, purchase.ProductId));
    return product && FirstRequirement(*product, {DeleteAfterMinutes, DeleteAfterHours, DeleteAfterDays}) &&
           purchase.PurchasedAt + ProductExtensions::DeleteAfter(product) <= now;
}

}  // namespace

// The providers, ledger, settings and logger are held by reference and must outlive the service.
EnginePurchasingStoreService::EnginePurchasingStoreService(IProductsProvider& products, IStorageProvider& storage,
                                                           IFilterBaseProvider& filterBase,
                                                           Tarnis::PurchaseLedger& ledger, IStoreOptions options,
                                                           ISettingsService& settings, ILoggerService& logger)
    : _products(products),
      _storage(storage),
      _filterBase(filterBase),
      _ledger(ledger),
      _options(options),
      _settings(settings),
      _logger(logger) {}

Task<> EnginePurchasingStoreService::InitializeAsync() {
    if (_initialized) co_return;
    if (_initializing) {
        _logger.Info("[Store]: Already initializing. Waiting...");
        co_return co_await _initializing->Task();
    }
    _logger.Info("[Store]: Initializing...");
    // Passing a filter keeps ListAsync from falling back to the default one, which depends on the
    // player's state.
    const List<Product> products = co_await ListAsync(Share(EmptyFilter{}));
    const List<Product> natives = Filter(products, ProductExtensions::AnyNativeType);
    // With nothing to register, the service becomes available without a controller; local
    // purchases work, and FindNative keeps returning null.
    if (natives.empty()) {
        _logger.Warning("[Store]: No native products found. Skipping EnginePurchasing initialization.");
        co_return BecomeAvailable();
    }

    // The task is taken before the platform is started, because the callbacks empty _initializing
    // when they settle it, possibly while outdated purchases are still being collected. Awaiting
    // the local copy still gives the result.
    const Task<> outcome = _initializing.emplace().Task();
    _logger.Info(Format("[Store]: Products {0}. Registering...", natives.Count()));
    if (_options.DebugDelay) co_await RealDelay(_options.DebugDelay->TotalSeconds());
    StartPlatformAsync(EnginePurchasingStoreExtensions::AddProducts({}, natives)).Forget();
    // A failed cleanup is only logged: it must not keep the store from opening. Success or failure
    // of the initialization comes from outcome alone.
    if (const std::exception_ptr failure = co_await CollectOutdatedAsync(products).Settled()) {
        _logger.Warning("[Store]: Can't collect outdated purchases...");
        _logger.Error(failure);
    }
    co_await outcome;
}

// Nobody awaits this task, so an error has to be routed to FailInitialization here; otherwise the
// callers of InitializeAsync would wait forever. A normal return does not mean success either,
// since the platform reports that through the listener callbacks.
Task<> EnginePurchasingStoreService::StartPlatformAsync(PurchasingConfiguration configuration) {
    try {
        if (!Purchasing().AreServicesInitialized()) co_await Purchasing().InitializeServicesAsync();
        co_await NextFrame();
        Purchasing().Initialize(*this, std::move(configuration));
    } catch (const Error&) {
        _logger.Warning("[Store]: Initialization failed.");
        _logger.Error(std::current_exception());
        FailInitialization(std::current_exception());
    }
}

// Splits the stored purchases by IsOutdated and stores the ones that are kept. The same moment
// serves to correct the stamps and to test their age, so a corrected stamp can't lie ahead of the
// time it is compared with.
Task<> EnginePurchasingStoreService::CollectOutdatedAsync(List<Product> products) {
    const DateTime now = DateTime::Now();
    // A purchase stamped while the clock ran ahead counts as made now, so that its rollback does not last for years.
    const List<Purchase> purchases = Borea::PastStamps::Of(co_await _storage.PurchasesAsync(), now);
    _logger.Info("[Store]: Collecting outdated purchases...");
    _logger.Info(Format("[Store]: Products: {0}, Purchases: {1}", products.Count(), purchases.Count()));
    List<Purchase>::Vector kept;
    for (const Shared<Purchase>& purchase : purchases) {
        if (IsOutdated(*purchase, products, now)) {
            _logger.Info("[Store]: Purchase " + purchase->ProductId + " is outdated. Deleting...");
        } else {
            kept.push_back(purchase);
        }
    }
    co_await _storage.StoreAsync(kept, true);
}

// The controller is set before anyone is told, because a caller that resumes may list at once, and
// FindNative needs it to attach native products. The source is taken out of _initializing before
// it is settled, so those who resume find no initialization under way.
void EnginePurchasingStoreService::OnInitialized(IStoreController& controller, IExtensionProvider& extensions) {
    _controller = controller;
    _extensions = extensions;
    _logger.Info("[Store]: Initialized.");
    // Available first: those who wait resume at once, and go on to list or buy.
    const auto initializing = std::exchange(_initializing, {});
    BecomeAvailable();
    if (initializing) initializing->TrySetResult();
}

void EnginePurchasingStoreService::OnInitializeFailed(InitializeFailureCode reason) {
    _logger.Error(Format("[Store]: Initialize failed. {0}", reason));
    FailInitialization(std::make_exception_ptr(InitializeException(reason, UnknownReason)));
}

void EnginePurchasingStoreService::OnInitializeFailed(InitializeFailureCode reason, const std::string& message) {
    _logger.Error(Format("[Store]: Initialize failed. {0} {1}", reason, message));
    FailInitialization(std::make_exception_ptr(InitializeException(reason, message)));
}

// Emptying _initializing is what allows a later InitializeAsync to start again, as _initialized is
// still false. If a failure is reported twice, the second report finds no source and does nothing.
void EnginePurchasingStoreService::FailInitialization(std::exception_ptr failure) {
    if (const auto initializing = std::exchange(_initializing, {})) initializing->TrySetException(std::move(failure));
}

// The flag goes up before the signal, so a subscriber that buys in response is not refused as
// uninitialized.
void EnginePurchasingStoreService::BecomeAvailable() {
    _initialized = true;
    _availableSubject.OnNext();
}

// A null filter means the default one. The filter judges the catalogue's product, before the
// native one is attached. A product without a native match is still listed, and
// PurchaseNativeAsync refuses it if it needs one.
Task<List<Product>> EnginePurchasingStoreService::ListAsync(Shared<IFilter> filter) {
    if (!filter) filter = co_await DefaultFilterAsync();
    const List<Product> catalogue = co_await _products.ProductsAsync();
    List<Product>::Vector listed;
    for (const Shared<Product>& product : catalogue) {
        if (!filter->Apply(product)) continue;
        listed.push_back(ProductExtensions::WithNative(product, FindNative(product->ProductId)));
    }
    co_return listed;
}

// The tags are added to the default filter and do not replace it.
Task<List<Product>> EnginePurchasingStoreService::ListAsync(std::vector<std::string> tags) {
    CompositeFilter::Builder filter;
    filter.Enable(co_await DefaultFilterAsync()).Enable(Share(TagsFilter{std::move(tags)}));
    co_return co_await ListAsync(filter.Build());
}

// The refresh must come first, since the session, level and creation date are read from the
// provider right after it. All time and purchase filters share one moment and one purchase list,
// so they can't disagree within a listing. ListAsync builds a new filter for each call that needs
// it, because this one is tied to that moment.
Task<Shared<IFilter>> EnginePurchasingStoreService::DefaultFilterAsync() {
    co_await _filterBase.RefreshAsync();
    const DateTime now = DateTime::Now();
    const List<Purchase> purchases = co_await _storage.PurchasesAsync();
    co_return CompositeFilter::Builder{}
        .Enable(Share(ActiveFilter{}))
        .Enable(Share(SessionFilter{_filterBase.Session}))
        .Enable(Share(LevelFilter{_filterBase.Level}))
        .Enable(Share(DateFilter{now}))
        .Enable(Share(StockLimitFilter{purchases}))
        .Enable(Share(DependencyFilter{purchases}))
        .Enable(Share(RollbackFilter{purchases, now}))
        .Enable(Share(DurationFilter{now, _filterBase.CreatedAt}))
        .Verbose(_logger)
        .Build();
}

// Returns null before the platform is ready, for an empty id, and for a product that can't be
// bought at present. The id is trimmed before the exact comparison, so " coins " finds the native
// product "coins".
Shared<NativeProduct> EnginePurchasingStoreService::FindNative(const std::string& productId) const {
    if (!_controller || productId.empty()) return nullptr;
    return FirstOrDefault(_controller->Products(), [id = Trim(productId)](const Shared<NativeProduct>& native) {
        return native->AvailableToPurchase && native->Id == id;
    });
}

// Only a native purchase occupies _buyer, yet while it is pending a local purchase is refused as
// well, because the check comes before the choice between the two.
Task<Shared<Purchase>> EnginePurchasingStoreService::PurchaseAsync(Shared<Product> product) {
    if (!_initialized) Refuse(PurchaseFailureCode::PurchasingUnavailable, "service not initialized");
    if (_buyer) {
        _logger.Warning("[Store]: attempt to initiate purchase while other purchase in progress, " +
                        product->ProductId);
        // The purchase under way goes on, and its caller alone grants it: the second caller is refused rather than
        // handed that outcome, which it would grant again. Nothing failed, so nothing is sent on the listener.
        throw PurchaseException{PurchaseFailureCode::ExistingPurchasePending, "other purchase in progress"};
    }
    co_return co_await (ProductExtensions::AnyNativeType(product) ? PurchaseNativeAsync(product)
                                                                  : PurchaseLocalAsync(product));
}

Task<Shared<Purchase>> EnginePurchasingStoreService::PurchaseNativeAsync(Shared<Product> product) {
    if (!product->Native) Refuse(PurchaseFailureCode::ProductUnavailable, UnknownReason);
    const PurchaseSource outcome;
    // The buyer is registered before the platform is called, so an answer that arrives during the
    // call finds it.
    _buyer = Buyer{product->Native->Id, outcome};
    try {
        _controller->InitiatePurchase(product->Native);
    } catch (const Error&) {
        // Going through FailBuyer also clears _buyer; if it stayed set, every later purchase would
        // be refused as pending.
        FailBuyer(product->Native->Id, std::current_exception());
    }
    co_return co_await outcome.Task();
}

// The purchase is complete once stored. It has no receipt and goes neither to the ledger nor to
// the complete listener, so the caller learns of it from the return value alone.
Task<Shared<Purchase>> EnginePurchasingStoreService::PurchaseLocalAsync(Shared<Product> product) {
    if (_settings.Purchase() == PurchaseType::Failure) Refuse(PurchaseFailureCode::Unknown, "forced");
    const auto purchase = Share(Purchase{product->ProductId, DateTime::Now(), nullptr});
    co_await _storage.StoreAsync(purchase);
    co_return purchase;
}

// Tells the exception listener first and then throws to the caller, so both learn of the same
// refusal.
void EnginePurchasingStoreService::Refuse(PurchaseFailureCode reason, const std::string& message) {
    const PurchaseException refusal{reason, message};
    _exceptionSubject.OnNext(refusal);
    throw refusal;
}

// Recording takes longer than this callback may last, so the answer is Pending and the purchase
// stays open until ProcessAsync confirms it.
PurchaseProcessingResult EnginePurchasingStoreService::ProcessPurchase(const PurchaseEvent& purchase) {
    ProcessAsync(purchase).Forget();
    return PurchaseProcessingResult::Pending;
}

// The event is taken by value because the coroutine outlives the callback's reference. If a run
// ends after Persist but before the confirmation, the same transaction is delivered again: the
// ledger knows it, purchase stays null, and it is confirmed without being stored or announced a
// second time.
Task<> EnginePurchasingStoreService::ProcessAsync(PurchaseEvent delivered) {
    try {
        // One that is known was recorded by a run that ended before it could confirm.
        Shared<Purchase> purchase;
        if (!_ledger.Knows(delivered.TransactionId)) purchase = co_await RecordAsync(delivered);
        // The platform forgets a confirmed purchase, so it must be on the disk first.
        _ledger.Persist();
        _controller->ConfirmPendingPurchase(delivered.TransactionId);
        if (purchase) Announce(purchase);
    } catch (const Error& error) {
        _logger.Error("[Store]: error, while purchasing product " + delivered.Product->Id);
        _logger.Error(std::current_exception());
        // The waiting buyer is released whatever the error was, while the exception listener hears
        // only of a PurchaseException. An error before the confirmation leaves the purchase
        // pending on the platform.
        FailBuyer(delivered.Product->Id, std::current_exception());
        if (const auto* failure = dynamic_cast<const PurchaseException*>(&error)) _exceptionSubject.OnNext(*failure);
    }
}

// The whole catalogue is searched, since a product that has been paid for may no longer pass the
// default filter. Storage comes before the ledger: if storing throws, the transaction remains
// unknown, and a new delivery is recorded from the start.
Task<Shared<Purchase>> EnginePurchasingStoreService::RecordAsync(PurchaseEvent delivered) {
    const List<Product> catalogue = co_await ListAsync(Share(EmptyFilter{}));
    const Shared<Product> product = First(catalogue, Where(&Product::ProductId, delivered.Product->Id));
    const auto receipt = Share(Receipt{PlatformName(), delivered.TransactionId, delivered.Receipt});
    const auto purchase = Share(Purchase{product->ProductId, DateTime::Now(), receipt});
    co_await _storage.StoreAsync(purchase);
    _ledger.Record(delivered.TransactionId, product->ProductId, ConsumableFilter{}.Apply(product));
    co_return purchase;
}

// Expects a purchase with a receipt, as RecordAsync makes it. The buyer is taken out before the
// listeners run, so one of them can start another purchase without being refused. With no buyer
// waiting, the transaction stays unclaimed and the listeners alone hear of it.
void EnginePurchasingStoreService::Announce(const Shared<Purchase>& purchase) {
    const std::optional<PurchaseSource> buyer = TakeBuyer(purchase->ProductId);
    // The buyer applies it, so nobody who hears of it may.
    if (buyer) _ledger.Claim(purchase->Receipt->TransactionId);
    _completeSubject.OnNext(purchase);
    if (buyer) buyer->TrySetResult(purchase);
}

void EnginePurchasingStoreService::OnPurchaseFailed(const NativeProduct& product, PurchaseFailureCode reason) {
    LogFailure(reason, Format("[Store]: Purchase failed. {0}", reason));
    const PurchaseException failure{reason, UnknownReason};
    _exceptionSubject.OnNext(failure);
    FailBuyer(product.Id, std::make_exception_ptr(failure));
}

// The detailed message goes to the log; the listener and the buyer get the reason through the
// other overload.
void EnginePurchasingStoreService::OnPurchaseFailed(const NativeProduct& product,
                                                    const PurchaseFailureDescription& description) {
    LogFailure(description.Reason, "[Store]: Purchase failed. Details..." + description.Message);
    OnPurchaseFailed(product, description.Reason);
}

// The player's own cancel is told of, but is no error for the crash reporter.
void EnginePurchasingStoreService::LogFailure(PurchaseFailureCode reason, std::string_view message) {
    if (reason == PurchaseFailureCode::UserCancelled) {
        _logger.Info(message);
    } else {
        _logger.Error(message);
    }
}

// Does nothing if nobody waits for this product, so a late or repeated failure is harmless to
// another buyer.
void EnginePurchasingStoreService::FailBuyer(const std::string& productId, std::exception_ptr failure) {
    if (const auto buyer = TakeBuyer(productId)) buyer->TrySetException(std::move(failure));
}

// With a buyer waiting for "coins", a delivery of "gems" returns nothing and leaves that buyer in
// place. A match empties _buyer, so one buyer is settled at most once and the next purchase may
// begin.
auto EnginePurchasingStoreService::TakeBuyer(const std::string& productId) -> std::optional<PurchaseSource> {
    if (!_buyer || _buyer->ProductId != productId) return std::nullopt;
    return std::exchange(_buyer, {})->Outcome;
}

// This is a plain function, not a coroutine. The callback holds its own copy of the completion
// source, which therefore lasts until the platform answers, after this function has returned.
Task<> EnginePurchasingStoreService::RestoreAsync() {
    if (!_extensions) {
        _logger.Warning("[Store]: Restore failed. Extensions provider not initialized.");
        return {};
    }
    const CompletionSource<> restored;
    _extensions->RestoreTransactions([restored](bool success, const std::string& message) {
        success ? restored.TrySetResult() : restored.TrySetException(std::make_exception_ptr(Error(message)));
    });
    return restored.Task();
}

}  // namespace Tarnis
