#pragma once

#include <string>
#include <vector>

#include "model/Model.h"

namespace Tarnis {

/// A payment that the game has not confirmed yet.
struct PendingTransaction {
    std::string Id;
    std::string ProductId;

    static void Fields(auto&& field) {
        field("id", &PendingTransaction::Id);
        field("productId", &PendingTransaction::ProductId);
    }
};

/// What the stand-in store knows of the player. It is a preference of its own, apart from the game's save.
struct StoreAccount {
    /// One that cannot be read is empty.
    static StoreAccount Load();
    /// What cannot be flushed now stays in memory and goes out with the game's next save.
    void Save() const;

    std::vector<PendingTransaction> Pending;
    /// The ids of the non-consumables that were bought.
    std::vector<std::string> Owned;

    static void Fields(auto&& field) {
        field("pending", &StoreAccount::Pending);
        field("owned", &StoreAccount::Owned);
    }
};

}  // namespace Tarnis
