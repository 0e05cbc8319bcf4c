/*
 * Acts as a store on top of a price table and a saved account. The services must be up before
 * Initialize, whose delayed start reports to the listener and then delivers the purchases left
 * unconfirmed. A sale passes the refusal check and the payment sheet, then Charge books a pending
 * transaction and Deliver hands it to the listener. The transaction stays in the account until the
 * listener returns Complete or confirms it later.
 */
#include "sdk/purchasing/LocalPurchasing.h"

#include "base/Guid.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "engine/scene/Waits.h"
#include "sdk/purchasing/PaymentSheet.h"
#include "sdk/purchasing/PurchasingScript.h"

namespace Tarnis {
namespace {

using namespace Engine;

/// How long the store takes to start or to restore.
constexpr double RoundTripSeconds = 0.2;

const PurchasingScript& Script() {
    return Runtime::Current().Instance<PurchasingScript>();
}

}  // namespace

Task<> LocalPurchasing::InitializeServicesAsync() {
    co_await NextFrame();
    if (Script().ServicesFail) throw IoError("the online services cannot be reached");
    _areServicesInitialized = true;
}

void LocalPurchasing::Initialize(IStoreListener& listener, PurchasingConfiguration configuration) {
    if (!_areServicesInitialized) throw InvalidOperationError("the online services are not initialized");
    _listener = listener;
    _configuration = std::move(configuration);
    // Repeated ids in the configuration give one product. An id that the price table lacks still
    // gets a product, but one that is not available.
    _products = Map(Distinct(_configuration, &ProductDefinition::Id),
                    [this](const ProductDefinition& definition) { return _prices.AsNative(definition.Id); });
    StartAsync().Forget();
}

Task<> LocalPurchasing::StartAsync() {
    co_await RealDelay(RoundTripSeconds);
    if (const auto failure = Script().InitializeFailure) co_return _listener->OnInitializeFailed(*failure);
    // One priced product is enough to start. An empty configuration fails here too.
    if (!Any(_products, &NativeProduct::AvailableToPurchase)) {
        co_return _listener->OnInitializeFailed(InitializeFailureCode::NoProductsAvailable, "No product has a price.");
    }
    // Copied, because Deliver erases what is confirmed from the account's own list. Taken before
    // OnInitialized, so that a purchase charged during that call is not delivered twice.
    const std::vector<PendingTransaction> unconfirmed = _account.Pending;
    _listener->OnInitialized(*this, *this);
    for (const PendingTransaction& transaction : unconfirmed) Deliver(transaction);
}

Task<> LocalPurchasing::SellAsync(Shared<NativeProduct> product) {
    // Worked out at once but reported after the wait, since a callback must not come inside the
    // call that caused it.
    const auto refusal = RefusalOf(*product);
    co_await NextFrame();
    if (refusal) co_return _listener->OnPurchaseFailed(*product, *refusal);

    // RefusalOf has turned away ids without a price entry, so Find gives one here.
    const Ref<PaymentSheet> sheet = PaymentSheet::Open(*_prices.Find(product->Id), product->LocalizedPriceText);
    const bool buys = co_await sheet->AnswerAsync();
    // A cancel is a failure in itself; after a yes, only a scripted failure stops the sale.
    // Nothing has been charged at this point.
    if (const auto failure = buys ? Script().PurchaseFailure : PurchaseFailureCode::UserCancelled) {
        co_await sheet->CloseAsync();
        co_return _listener->OnPurchaseFailed(*product, *failure);
    }
    // Booked before the sheet shows the payment: if the run ends while the sheet closes, the saved
    // transaction is delivered at the next start.
    const PendingTransaction transaction = Charge(product->Id);
    co_await sheet->ShowPaidAsync();
    co_await sheet->CloseAsync();
    Deliver(transaction);
}

std::optional<PurchaseFailureDescription> LocalPurchasing::RefusalOf(const NativeProduct& product) const {
    using enum PurchaseFailureCode;
    if (!_prices.Find(product.Id)) return {{ProductUnavailable, "The store does not sell it."}};
    // Comes before the check for ownership, so a non-consumable that was just bought and not yet
    // confirmed is reported as pending and not as a duplicate.
    if (Any(_account.Pending, Where(&PendingTransaction::ProductId, product.Id))) {
        return {{ExistingPurchasePending, "The last purchase of it is not confirmed."}};
    }
    if (Contains(_account.Owned, product.Id)) return {{DuplicateTransaction, "It is owned already."}};
    return std::nullopt;
}

// The id must be in the configuration, which tells the kind. Charging an owned non-consumable
// again, as a restore does, adds a new pending transaction but no second entry in Owned.
PendingTransaction LocalPurchasing::Charge(const std::string& productId) {
    const bool isForGood =
        First(_configuration, Where(&ProductDefinition::Id, productId)).Kind == ProductKind::NonConsumable;
    if (isForGood && !Contains(_account.Owned, productId)) _account.Owned.push_back(productId);
    const PendingTransaction transaction{Guid::NewGuid().ToString(), productId};
    _account.Pending.push_back(transaction);
    _account.Save();
    return transaction;
}

void LocalPurchasing::Deliver(const PendingTransaction& transaction) {
    const PurchaseEvent purchase{_prices.AsNative(transaction.ProductId), transaction.Id, ToJson(transaction)};
    // On Pending the transaction stays in the account and comes again at the next start.
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(transaction.Id);
    }
}

void LocalPurchasing::ConfirmPendingPurchase(const std::string& transactionId) {
    // An id that is unknown or already confirmed erases nothing and costs no save.
    if (std::erase_if(_account.Pending, Where(&PendingTransaction::Id, transactionId)) > 0) _account.Save();
}

Task<> LocalPurchasing::RestoreAsync(RestoreCallback onFinished) {
    co_await RealDelay(RoundTripSeconds);
    if (const auto failure = Script().RestoreFailure) co_return onFinished(false, *failure);
    // Runs before the loop, so that ids recovered from a damaged record are delivered in this same
    // restore.
    TakeBackOwned();
    // Going through the products passes over owned ids that are no longer configured, whose kind
    // Charge could not look up.
    for (const Shared<NativeProduct>& product : _products) {
        if (Contains(_account.Owned, product->Id)) Redeem(product->Id);
    }
    onFinished(true, {});
}

// The store keeps what was bought although the device's record of it was damaged.
void LocalPurchasing::TakeBackOwned() {
    std::vector<std::string> forGood;
    for (const ProductDefinition& definition : _configuration) {
        if (definition.Kind == ProductKind::NonConsumable) forGood.push_back(definition.Id);
    }
    bool isChanged = false;
    for (const std::string& id : StoreAccount::NamedInUnreadable(forGood)) {
        if (Contains(_account.Owned, id)) continue;
        _account.Owned.push_back(id);
        isChanged = true;
    }
    if (isChanged) _account.Save();
}

}  // namespace Tarnis
