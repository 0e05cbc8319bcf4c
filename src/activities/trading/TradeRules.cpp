/*
 * Answers questions about trades from a world and the configured values, without changing either.
 * Rows builds the list for one kind of trading post: it filters by building type, sorts by quest
 * range and drops finished trades that are not running. The other functions look up running items,
 * work out what is lacking for a price, and find the largest number of price entries.
 */
#include "activities/trading/TradeRules.h"

#include <algorithm>

#include "base/Sequences.h"
#include "model/world/World.h"

namespace Borea::TradeRules {
namespace {

bool InRange(const TraderValue& value, int questIndex) {
    // A trade without a quest range is never in range, so Rows lists it as locked.
    return value.QuestIndexRange && value.QuestIndexRange->Contains(questIndex);
}

int RangeStart(const TraderValue& value) {
    return value.QuestIndexRange ? value.QuestIndexRange->Min : 0;
}

bool Finished(const TraderValue& value, const World& world) {
    // A tool decides alone: owning it finishes the trade, and MaxCount is not looked at.
    if (value.Tool) return world.Character && world.Character->HasTool(value.Tool->Type);
    // A MaxCount below 1 means no limit. With a MaxCount of 2, the trade is finished once its id
    // stands twice among the traded ids.
    if (!value.Collectable || value.MaxCount < 1) return false;
    const List<std::string> traded = world.Trader ? world.Trader->TradedIds : List<std::string>{};
    const auto count = std::count_if(traded.begin(), traded.end(), [&](const auto& id) { return id == value.Id; });
    return count >= value.MaxCount;
}

}  // namespace

Shared<TradeItem> RunningItem(const World& world, const std::string& id) {
    if (!world.Trader) return nullptr;
    for (const Shared<TradeItem>& item : world.Trader->ActiveItems) {
        if (item->Id == id) return item;
    }
    return nullptr;
}

bool IsRunning(const World& world, const TradeItem& item) {
    if (!world.Trader) return false;
    // Compares whole items through Equals, whereas RunningItem matches by id alone.
    return std::any_of(world.Trader->ActiveItems.begin(), world.Trader->ActiveItems.end(),
                       [&](const Shared<TradeItem>& each) { return each->Equals(item); });
}

std::vector<TradeRow> Rows(const World& world, const List<TraderValue>& values, BuildingType type, int questIndex) {
    std::vector<std::pair<std::size_t, Shared<TraderValue>>> offers;
    for (const Shared<TraderValue>& value : values) {
        // The number of offers so far is stored as the position, because std::sort does not keep
        // the order of equal elements.
        if (value->BuildingType == type) offers.emplace_back(offers.size(), value);
    }
    // Among equals the configuration's order holds.
    std::sort(offers.begin(), offers.end(), [&](const auto& a, const auto& b) {
        const bool aIn = InRange(*a.second, questIndex);
        const bool bIn = InRange(*b.second, questIndex);
        // Open trades come first, then lower range starts: at quest index 5, the ranges 1 to 3, 4
        // to 6 and 8 to 9 are listed as 4, 1, 8.
        if (aIn != bIn) return aIn;
        if (RangeStart(*a.second) != RangeStart(*b.second)) return RangeStart(*a.second) < RangeStart(*b.second);
        return a.first < b.first;
    });

    std::vector<TradeRow> rows;
    for (const auto& [order, value] : offers) {
        const bool running = RunningItem(world, value->Id) != nullptr;
        // A running trade stays listed even when finished, so that its row does not vanish while
        // it runs.
        if (!running && Finished(*value, world)) continue;
        rows.push_back(TradeRow{.Value = value, .Locked = !InRange(*value, questIndex)});
    }
    return rows;
}

List<Collectable> MissingPrice(const TraderValue& value, const World& world) {
    const CompositeCollectable held = CombinedInventory(world);
    List<Collectable> missing;
    for (const Shared<Collectable>& price : value.RequiredCollectables) {
        // With a price of 10 and 4 held, 6 are missing; a price that is fully covered adds no
        // entry, so an empty result means the trade can be paid.
        const int lacking = price->Amount - held.Safe(price->Type);
        if (lacking > 0) missing = missing.With(Collectable::Of(price->Type, lacking));
    }
    return missing;
}

// Takes the longest price among the trades of this type, finished and locked ones included, and
// gives 0 when there are none.
int PriceSlots(const List<TraderValue>& values, BuildingType type) {
    int slots = 0;
    for (const Shared<TraderValue>& value : values) {
        if (value->BuildingType == type) slots = std::max(slots, static_cast<int>(value->RequiredCollectables.size()));
    }
    return slots;
}

}  // namespace Borea::TradeRules
