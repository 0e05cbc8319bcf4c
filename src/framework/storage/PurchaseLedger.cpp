/*
 * Keeps the transactions as one JSON list under a single storage key; each change loads the list,
 * alters it and stores it whole. Record and Settle only reach the storage, and Persist writes the
 * save to the device. Claims live in memory for this run, so a debt that was claimed but never
 * settled is offered again after a restart.
 */
#include "framework/storage/PurchaseLedger.h"

#include "base/RecordJson.h"
#include "base/Sequences.h"

namespace Tarnis {

struct PurchaseLedger::Entry {
    std::string TransactionId;
    std::string ProductId;
    bool IsOwed = false;

    // These names are the keys in the saved JSON, so renaming one breaks the match with ledgers
    // already saved.
    static void Fields(auto&& field) {
        field("transactionId", &Entry::TransactionId);
        field("productId", &Entry::ProductId);
        field("owed", &Entry::IsOwed);
    }
};

bool PurchaseLedger::Knows(const std::string& transactionId) const {
    return Any(Load(), Where(&Entry::TransactionId, transactionId));
}

void PurchaseLedger::Record(const std::string& transactionId, const std::string& productId, bool isOwed) {
    std::vector<Entry> entries = Load();
    // Appending keeps the oldest entry first, the order Unclaimed promises. Duplicates are not
    // checked here; Knows answers that beforehand.
    entries.push_back({transactionId, productId, isOwed});
    Store(entries);
}

void PurchaseLedger::Persist() {
    if (!_save.Persist()) throw IoError("the purchase could not be saved");
}

std::vector<PurchaseLedger::Debt> PurchaseLedger::Unclaimed() const {
    std::vector<Debt> debts;
    for (const Entry& entry : Load()) {
        if (entry.IsOwed && !_claimed.contains(entry.TransactionId)) {
            debts.push_back({entry.TransactionId, entry.ProductId});
        }
    }
    return debts;
}

void PurchaseLedger::Settle(const std::string& productId) {
    std::vector<Entry> entries = Load();
    const auto debt = std::ranges::find_if(entries, [&](const Entry& entry) {
        // Only a claimed debt can be paid. If two debts of one product are owed and just the
        // second is claimed, the second is settled and the first stays owed.
        return entry.IsOwed && entry.ProductId == productId && _claimed.contains(entry.TransactionId);
    });
    if (debt == entries.end()) return;
    // The entry is kept and merely marked as paid, so Knows still recognizes the transaction if it
    // is reported again.
    debt->IsOwed = false;
    Store(entries);
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::Load() const {
    return LoadFrom(_storage);
}

void PurchaseLedger::Check(const IStorageService& storage) {
    // The result is dropped because only the throw on an unreadable ledger matters.
    LoadFrom(storage);
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::LoadFrom(const IStorageService& storage) {
    // A storage without a ledger reads as "[]", an empty list and not an error.
    return FromJson<std::vector<Entry>>(storage.GetAsync<std::string>(StorageKey, "[]").Result());
}

void PurchaseLedger::Store(const std::vector<Entry>& entries) {
    _storage.SetAsync(StorageKey, ToJson(entries)).Forget();
}

}  // namespace Tarnis
