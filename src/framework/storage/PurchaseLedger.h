#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/storage/IBufferedStorageService.h"
#include "framework/storage/IStorageService.h"

namespace Tarnis {

/// Remembers each transaction of the platform, and whether its goods are still owed. It lies in the same save as the
/// world, so wherever the game is killed, what was paid for is granted exactly once.
class PurchaseLedger {
public:
    static constexpr auto StorageKey = "tarnis.store.ledger";

    /// A transaction whose goods have not reached the world.
    struct Debt {
        std::string TransactionId;
        std::string ProductId;
    };

    PurchaseLedger(IStorageService& storage, Borea::IBufferedStorageService& save) : _storage(storage), _save(save) {}

    /// Throws a `FormatError` when the ledger kept in the storage does not read, as a save that cannot be played.
    static void Check(const IStorageService& storage);

    bool Knows(const std::string& transactionId) const;
    void Record(const std::string& transactionId, const std::string& productId, bool isOwed);

    /// Writes the save. Throws an `IoError` when that fails.
    void Persist();

    /// What is owed and nobody has undertaken to grant in this run, oldest first.
    std::vector<Debt> Unclaimed() const;

    /// The caller undertakes to have it granted. False when somebody has already.
    bool Claim(const std::string& transactionId) { return _claimed.insert(transactionId).second; }

    /// The product's goods have reached the world: one claimed debt of it, if there is any, is paid.
    void Settle(const std::string& productId);

private:
    struct Entry;

    static std::vector<Entry> LoadFrom(const IStorageService& storage);
    std::vector<Entry> Load() const;
    void Store(const std::vector<Entry>& entries);

    IStorageService& _storage;
    Borea::IBufferedStorageService& _save;
    std::set<std::string> _claimed;
};

}  // namespace Tarnis
