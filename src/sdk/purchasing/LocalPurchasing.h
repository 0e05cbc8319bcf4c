#pragma once

#include "base/Lifetime.h"
#include "base/Service.h"
#include "sdk/purchasing/IPurchasing.h"
#include "sdk/purchasing/PriceTable.h"
#include "sdk/purchasing/StoreAccount.h"

namespace Tarnis {

/// Stands in for the platform's store without any money or network: prices come from a table, and the player agrees to
/// pay on a sheet. `PurchasingScript` makes it fail.
class LocalPurchasing final : public Lifetime,
                              public IPurchasing,
                              private IStoreController,
                              private IExtensionProvider {
public:
    explicit LocalPurchasing(PriceTable prices) : _prices(std::move(prices)), _account(StoreAccount::Load()) {}

    bool AreServicesInitialized() const override { return _areServicesInitialized; }
    Task<> InitializeServicesAsync() override;
    void Initialize(IStoreListener& listener, PurchasingConfiguration configuration) override;

    /// Delivers a product that was paid for outside the game, as a gift code would. The store must have started.
    void Redeem(const std::string& productId) { Deliver(Charge(productId)); }

private:
    List<NativeProduct> Products() const override { return _products; }
    void InitiatePurchase(Shared<NativeProduct> product) override { SellAsync(std::move(product)).Forget(); }
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(RestoreCallback onFinished) override { RestoreAsync(std::move(onFinished)).Forget(); }

    Task<> StartAsync();
    Task<> SellAsync(Shared<NativeProduct> product);
    Task<> RestoreAsync(RestoreCallback onFinished);
    /// Takes the non-consumables that a damaged record names into the account.
    void TakeBackOwned();

    /// Why the product cannot even be put to the player, if so.
    std::optional<PurchaseFailureDescription> RefusalOf(const NativeProduct& product) const;
    /// Books the payment, which stays pending until it is confirmed.
    PendingTransaction Charge(const std::string& productId);
    void Deliver(const PendingTransaction& transaction);

    PriceTable _prices;
    StoreAccount _account;
    PurchasingConfiguration _configuration;
    List<NativeProduct> _products;
    Service<IStoreListener> _listener;
    bool _areServicesInitialized = false;
};

}  // namespace Tarnis
