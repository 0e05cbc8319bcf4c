#pragma once

#include <vector>

#include "model/activities/Trader.h"
#include "model/activities/TraderValue.h"
#include "model/collectables/Collectable.h"

namespace Borea {

struct World;

/// One row of the trading post's list.
struct TradeRow {
    Shared<TraderValue> Value;
    /// Outside the current quest range: shown under its cover and not started.
    bool Locked = false;
};

namespace TradeRules {

/// The running trade of that offer, if any.
Shared<TradeItem> RunningItem(const World& world, const std::string& id);

/// Whether that very item, start time included, is still running.
bool IsRunning(const World& world, const TradeItem& item);

/// The offers of that kind of trading post that get a row, in the order of the list: those open at the quest index
/// first, then by the start of their range. A finished offer or a tool the character has gets no row unless running.
std::vector<TradeRow> Rows(const World& world, const List<TraderValue>& values, BuildingType type, int questIndex);

/// What the world and the character together still lack of the price, in the order of the price.
List<Collectable> MissingPrice(const TraderValue& value, const World& world);

/// The number of price slots that the longest price of that kind of trading post needs.
int PriceSlots(const List<TraderValue>& values, BuildingType type);

}  // namespace TradeRules
}  // namespace Borea
