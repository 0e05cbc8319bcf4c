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
    static constexpr auto Key = "purchasing.account";
    /// A record that cannot be read is moved to this key and a number from 1, and never written over.
    static constexpr auto UnreadableKeyPrefix = "purchasing.account.unreadable-";

    /// One that cannot be read is set aside, and this one starts empty.
    static StoreAccount Load();
    /// What cannot be flushed now stays in memory and goes out with the game's next save.
    void Save() const;
    /// Which of these products a record that was set aside names: the store still knows that they were bought.
    static std::vector<std::string> NamedInUnreadable(const std::vector<std::string>& productIds);

    std::vector<PendingTransaction> Pending;
    /// The ids of the non-consumables that were bought.
    std::vector<std::string> Owned;

    static void Fields(auto&& field) {
        field("pending", &StoreAccount::Pending);
        field("owned", &StoreAccount::Owned);
    }
};

}  // namespace Tarnis
