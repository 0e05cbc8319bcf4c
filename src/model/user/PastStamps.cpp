/*
 * Pulls stamps that lie ahead of `now` back to it, in the offers index and in the purchases. Both
 * overloads look first and hand back what they were given when nothing needs moving; otherwise
 * they build a new record or list and leave the old one as it was.
 */
#include "model/user/PastStamps.h"

#include "base/Sequences.h"

namespace Borea::PastStamps {

Shared<OffersIndex> Of(const Shared<OffersIndex>& index, DateTime now, TimeSpan tripleWindow) {
    if (!index) return index;
    const Shared<ThreeDaysOfferIndex>& days = index->ThreeDaysOffer;
    const bool daysAhead = days && days->PurchasedAt > now;
    // With a window of two hours at 12:00, an end at 13:30 stays and one at 15:00 becomes 12:00.
    const bool tripleAhead = index->TripleOfferEndAt > now + tripleWindow;
    if (index->LastEntryAt <= now && !daysAhead && !tripleAhead) return index;
    OffersIndex::Builder next{*index};
    next.LastEntryAt = AtMost(index->LastEntryAt, now);
    if (tripleAhead) next.TripleOfferEndAt = now;
    if (daysAhead) {
        ThreeDaysOfferIndex::Builder bought{*days};
        bought.PurchasedAt = now;
        next.ThreeDaysOffer = bought.Build();
    }
    return next.Build();
}

List<Purchase> Of(const List<Purchase>& purchases, DateTime now) {
    if (!Any(purchases, [&](const Shared<Purchase>& purchase) { return purchase->PurchasedAt > now; })) {
        return purchases;
    }
    return List<Purchase>(Map(purchases, [&](const Shared<Purchase>& purchase) -> Shared<Purchase> {
        // Purchases that are not ahead stay shared with the old list; only the moved ones are
        // copied.
        if (purchase->PurchasedAt <= now) return purchase;
        Purchase moved = *purchase;
        moved.PurchasedAt = now;
        return Share(std::move(moved));
    }));
}

}  // namespace Borea::PastStamps
