#include "base/Sequences.h"
#include "commerce/shop/ShopContexts.h"
#include "model/store/StoreErrors.h"

namespace Borea::ShopExtensions {

PurchaseResultType AsPurchaseResultType(const std::exception_ptr& failure) {
    if (!failure) return PurchaseResultType::Other;
    try {
        std::rethrow_exception(failure);
    } catch (const Tarnis::PurchaseException& purchase) {
        return purchase.Reason == Tarnis::PurchaseFailureCode::UserCancelled ? PurchaseResultType::UserCancelled
                                                                             : PurchaseResultType::Other;
    } catch (...) {
        return PurchaseResultType::Other;
    }
}

// A cancelled purchase is the player's choice, and a second one refused while the first is under way was a second tap
// that the store has already told of: neither is an error.
void LogPurchaseFailure(ILoggerService& logger, const std::exception_ptr& failure) {
    if (AsPurchaseResultType(failure) == PurchaseResultType::UserCancelled) return;
    try {
        std::rethrow_exception(failure);
    } catch (const Tarnis::PurchaseException& purchase) {
        if (purchase.Reason == Tarnis::PurchaseFailureCode::ExistingPurchasePending) return;
    } catch (...) {  // NOLINT(bugprone-empty-catch): any other failure is logged below.
    }
    logger.Error(failure);
}

bool IsDirectPurchase(const Shared<Product>& product) {
    return Any(product->Requirements, [](const Shared<Tarnis::Requirement>& requirement) {
        using enum Tarnis::RequirementType;
        const auto type = requirement->Type;
        return type == Consumable || type == NonConsumable || type == Ads || type == Free;
    });
}

}  // namespace Borea::ShopExtensions
