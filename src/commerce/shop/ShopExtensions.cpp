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

void LogPurchaseFailure(ILoggerService& logger, const std::exception_ptr& failure) {
    if (AsPurchaseResultType(failure) != PurchaseResultType::UserCancelled) logger.Error(failure);
}

bool IsDirectPurchase(const Shared<Product>& product) {
    return Any(product->Requirements, [](const Shared<Tarnis::Requirement>& requirement) {
        using enum Tarnis::RequirementType;
        const auto type = requirement->Type;
        return type == Consumable || type == NonConsumable || type == Ads || type == Free;
    });
}

}  // namespace Borea::ShopExtensions
