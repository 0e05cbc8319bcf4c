#pragma once

#include "base/DateTime.h"
#include "model/Model.h"

namespace Borea {

/// How far the bought three-days offer has paid out.
struct ThreeDaysOfferIndex {
    using Builder = RecordBuilder<ThreeDaysOfferIndex>;

    DateTime PurchasedAt;
    bool Completed = false;
    /// The last day whose reward was given; -1 right after the purchase.
    int LastRewardIndex = 0;

    static void Fields(auto&& field) {
        field("purchasedAt", &ThreeDaysOfferIndex::PurchasedAt);
        field("completed", &ThreeDaysOfferIndex::Completed);
        field("lastRewardIndex", &ThreeDaysOfferIndex::LastRewardIndex);
    }
};

/// The player's state of the offers.
struct OffersIndex {
    using Builder = RecordBuilder<OffersIndex>;

    /// When entry offers were last presented.
    DateTime LastEntryAt;
    DateTime TripleOfferEndAt;
    Shared<ThreeDaysOfferIndex> ThreeDaysOffer;

    static void Fields(auto&& field) {
        field("lastEntryAt", &OffersIndex::LastEntryAt);
        field("TripleOfferEndAt", &OffersIndex::TripleOfferEndAt);
        field("threeDaysOffer", &OffersIndex::ThreeDaysOffer);
    }
};

}  // namespace Borea
