#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "model/Model.h"

namespace Tarnis {

/// The platform's proof of a purchase.
struct Receipt {
    static constexpr std::string_view Namespace = "Tarnis.Store";

    std::string Store;
    std::string TransactionId;
    std::string Payload;

    static void Fields(auto&& field) {
        field("store", &Receipt::Store);
        field("transactionId", &Receipt::TransactionId);
        field("payload", &Receipt::Payload);
    }
};

/// A product that the player has bought.
struct Purchase {
    static constexpr std::string_view Namespace = "Tarnis.Store";

    std::string ProductId;
    /// Local time.
    DateTime PurchasedAt;
    /// Only for purchases through the platform, and never saved.
    Shared<Tarnis::Receipt> Receipt;

    static void Fields(auto&& field) {
        field("productId", &Purchase::ProductId);
        field("purchasedAt", &Purchase::PurchasedAt);
    }
};

}  // namespace Tarnis
