#include "base/Sequences.h"
#include "commerce/ads/ProductPlacement.h"
#include "commerce/offers/IStoreApplyService.h"
#include "commerce/shop/ShopContexts.h"
#include "model/store/StoreErrors.h"
#include "ui/alerts/FailureNoticeOverlay.h"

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

// What the player chose is told of, but no error: a purchase cancelled in the sheet, an advert closed before its end, a
// flow ended because its screen was closed, and a second tap refused while the first purchase is under way (which the
// store has told of already).
void LogPurchaseFailure(ILoggerService& logger, const std::exception_ptr& failure) {
    if (AsPurchaseResultType(failure) == PurchaseResultType::UserCancelled) return;
    try {
        std::rethrow_exception(failure);
    } catch (const Tarnis::PurchaseException& purchase) {
        if (purchase.Reason == Tarnis::PurchaseFailureCode::ExistingPurchasePending) return;
    } catch (const AdvertNotWatchedError& closed) {
        return logger.Info(std::string("[Shop]: ") + closed.what());
    } catch (const Cancelled&) {
        return;
    } catch (...) {  // NOLINT(bugprone-empty-catch): any other failure is logged below.
    }
    logger.Error(failure);
}

namespace {

/// What the player is told of a failed purchase; none for what they chose.
std::optional<FailureNotice> NoticeOf(const std::exception_ptr& failure, const Product& product) {
    if (AsPurchaseResultType(failure) == PurchaseResultType::UserCancelled) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const Tarnis::PurchaseException& purchase) {
        if (purchase.Reason == Tarnis::PurchaseFailureCode::ExistingPurchasePending) return std::nullopt;
    } catch (const AdvertNotWatchedError&) {
        return std::nullopt;
    } catch (const Cancelled&) {
        return std::nullopt;
    } catch (const AdvertUnavailableError&) {
        return FailureNotice::NoAdvert;
    } catch (...) {  // NOLINT(bugprone-empty-catch): any other failure is told below.
    }
    return ProductPlacementOf(product) ? FailureNotice::AdvertFailed : FailureNotice::PurchaseFailed;
}

}  // namespace

void ReportPurchaseFailure(IUiService& ui, ILoggerService& logger, const std::exception_ptr& failure,
                           const Product& product) {
    const std::optional<FailureNotice> notice = NoticeOf(failure, product);
    if (notice == FailureNotice::NoAdvert) {
        // The game's own state, which the player is told of: no fault to report.
        logger.Info(std::string("[Shop]: ") + MessageOf(failure));
    } else {
        LogPurchaseFailure(logger, failure);
    }
    if (notice) FailureNoticeOverlay::Tell(ui, *notice);
}

bool IsDirectPurchase(const Shared<Product>& product) {
    return Any(product->Requirements, [](const Shared<Tarnis::Requirement>& requirement) {
        using enum Tarnis::RequirementType;
        const auto type = requirement->Type;
        return type == Consumable || type == NonConsumable || type == Ads || type == Free;
    });
}

}  // namespace Borea::ShopExtensions
