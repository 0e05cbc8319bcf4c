/*
 * Splits what a sink still needs into what the inventory can hand over now and what has to come
 * from elsewhere, and finds trader offers for a kind that is short. AsPieces then cuts a list of
 * goods into portions sized for the time the transfer may take. Offers link a kind of collectable
 * to the ids by which trades are tracked. The functions keep no state and return new lists.
 */
#include "character/carrying/Delivery.h"

#include "base/Sequences.h"

namespace Borea::Delivery {
namespace {

constexpr float MaxItemsPerSec = 20;

bool Gives(const TraderValue& offer, CollectableType type) {
    return offer.Collectable && offer.Collectable->Type == type;
}

// A trade item is matched by id, so the kind it brings is read from the offer with the same id.
bool IsActiveInTrader(CollectableType type, const List<TradeItem>& activeItems, const List<TraderValue>& offers) {
    return Any(offers, [&](const Shared<TraderValue>& offer) {
        return Gives(*offer, type) && Any(activeItems, Where(&TradeItem::Id, offer->Id));
    });
}

}  // namespace

std::vector<Shared<Collectable>> Deliverable(const List<Collectable>& left, const CompositeCollectable& inventory) {
    std::vector<Shared<Collectable>> goods;
    for (const Shared<Collectable>& need : left) {
        const int amount = std::min(need->Amount, inventory.Safe(need->Type));
        if (amount > 0) goods.push_back(Collectable::Of(need->Type, amount));
    }
    return goods;
}

std::vector<Shared<Collectable>> AsPieces(const std::vector<Shared<Collectable>>& goods, float seconds) {
    const auto count = static_cast<float>(Sum(goods, &Collectable::Amount));
    // 390 items in 5 seconds give 3.9, truncated to pieces of 3, about 26 a second. The floor of 1
    // keeps small amounts from ending up with pieces of 0.
    const int pieceSize = TruncateToInt(std::max(count / seconds / MaxItemsPerSec, 1.f));
    return FlatMap(goods, [pieceSize](const Shared<Collectable>& kind) {
        return kind->Type == CollectableType::Aufeis ? AsOneByOne(*kind) : AsByN(*kind, pieceSize);
    });
}

List<Collectable> Missing(const List<Collectable>& left, const CompositeCollectable& inventory,
                          const Shared<Trader>& trader, const List<TraderValue>& offers) {
    std::vector<Shared<Collectable>> missing;
    for (const Shared<Collectable>& need : left) {
        // A kind in an active trade is left out entirely, however much is lacking. Without a
        // trader nothing is skipped.
        if (trader && IsActiveInTrader(need->Type, trader->ActiveItems, offers)) continue;
        const int amount = need->Amount - inventory.Safe(need->Type);
        if (amount > 0) missing.push_back(Collectable::Of(need->Type, amount));
    }
    return missing;
}

Shared<TraderValue> FindUntradedOffer(CollectableType type, const Shared<Trader>& trader,
                                      const List<TraderValue>& offers, int questIndex) {
    const auto isOpen = [&](const Shared<TraderValue>& offer) {
        const bool isTraded = trader && Contains(trader->TradedIds, offer->Id);
        return Gives(*offer, type) && !isTraded && offer->QuestIndexRange &&
               offer->QuestIndexRange->Contains(questIndex);
    };
    // The range can be read unchecked here because isOpen drops the offers without one.
    return MinBy(Filter(offers, isOpen), [](const Shared<TraderValue>& offer) { return offer->QuestIndexRange->Min; });
}

}  // namespace Borea::Delivery
