#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"

namespace Borea {

/// A trade that is running or waiting to be claimed.
struct TradeItem {
    using Builder = RecordBuilder<TradeItem>;

    /// Of the offer.
    std::string Id;
    DateTime StartedAt;
    /// Obsolete, like `Tool`: both are only carried over from old saves.
    Shared<Borea::Collectable> Collectable;
    Shared<Borea::Tool> Tool;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &TradeItem::Id);
        field("startedAt", &TradeItem::StartedAt);
        field("collectable", &TradeItem::Collectable, Compare::Never{});
        field("tool", &TradeItem::Tool, Compare::Never{});
    }
};

/// The saved state of the trading posts.
struct Trader {
    using Builder = RecordBuilder<Trader>;

    List<TradeItem> ActiveItems;
    /// The offer of every trade started, once for each trade.
    List<std::string> TradedIds;
    /// Written only by save migrations, like `TradedTools`.
    List<Collectable> TradedItems;
    List<Tool> TradedTools;

    static void Fields(auto&& field) {
        field("activeItems", &Trader::ActiveItems);
        field("tradedIds", &Trader::TradedIds);
        field("tradedItems", &Trader::TradedItems);
        field("tradedTools", &Trader::TradedTools);
    }
};

}  // namespace Borea
