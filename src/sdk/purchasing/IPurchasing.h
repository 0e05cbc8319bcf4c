#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "model/store/Product.h"
#include "model/store/StoreErrors.h"

// The platform's in-app purchasing. Every callback comes on the main thread, and never inside the call that caused it.
namespace Tarnis {

/// A non-consumable is bought once and can be restored.
enum class ProductKind { Consumable, NonConsumable };

struct ProductDefinition {
    std::string Id;
    ProductKind Kind{};
};

/// The products that the game wants to sell.
using PurchasingConfiguration = std::vector<ProductDefinition>;

/// A purchase that has been paid for.
struct PurchaseEvent {
    Shared<NativeProduct> Product;
    std::string TransactionId;
    std::string Receipt;
};

/// A purchase left pending is delivered again at every start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseFailureDescription {
    PurchaseFailureCode Reason{};
    std::string Message;
};

/// The started store.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// One for each registered product; those that the store does not sell are not available.
    virtual List<NativeProduct> Products() const = 0;
    virtual void InitiatePurchase(Shared<NativeProduct> product) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

/// What only some stores can do.
class IExtensionProvider {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~IExtensionProvider() = default;

    /// Delivers each non-consumable that the player owns as a new purchase, and then calls back.
    virtual void RestoreTransactions(RestoreCallback onFinished) = 0;
};

/// The game's side. Of each pair of failure callbacks, a store calls one.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializeFailureCode reason) = 0;
    virtual void OnInitializeFailed(InitializeFailureCode reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const NativeProduct& product, PurchaseFailureCode reason) = 0;
    virtual void OnPurchaseFailed(const NativeProduct& product, const PurchaseFailureDescription& description) = 0;
};

/// The way in: `Instance<IPurchasing>()`.
class IPurchasing {
public:
    virtual ~IPurchasing() = default;

    /// The online services must be up before the store starts.
    virtual bool AreServicesInitialized() const = 0;
    virtual Task<> InitializeServicesAsync() = 0;

    /// May be called again after a failure. The listener must last for the rest of the run.
    virtual void Initialize(IStoreListener& listener, PurchasingConfiguration configuration) = 0;
};

}  // namespace Tarnis
