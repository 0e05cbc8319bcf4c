#pragma once

#include <string>
#include <string_view>

#include "model/collectables/CollectableType.h"
#include "model/common/Range.h"
#include "model/converters/ParsedItems.h"

namespace Borea {

/// Something that a settler may order.
struct CounterRequestValue {
    CollectableType Type{};
    int Count = 0;
    /// Its share when one request is drawn.
    float Probability = 0;

    static void Fields(auto&& field) {
        field("type", &CounterRequestValue::Type);
        field("count", &CounterRequestValue::Count);
        field("probability", &CounterRequestValue::Probability);
    }
};

/// What serving an order pays.
struct CounterRewardsValue {
    CollectableType Type{};
    Shared<Borea::Range> Range;

    static void Fields(auto&& field) {
        field("type", &CounterRewardsValue::Type);
        field("range", &CounterRewardsValue::Range);
    }
};

/// The orders of one stretch of the quest line.
struct CounterOrders {
    Shared<Range> IndexRange;
    std::string RequestsText;
    std::string RewardsText;
    /// Whether requests are drawn with decreasing probabilities instead of their own.
    bool DecreaseEnabled = false;

    /// Reads "steak:2:0.7,fish:1:0.3".
    static ParsedItems<CounterRequestValue> GetRequestsValues(std::string_view text);

    /// Reads "soft:5:10,hard:1".
    static ParsedItems<CounterRewardsValue> GetRewardsValues(std::string_view text);

    ParsedItems<CounterRequestValue> Requests() const { return GetRequestsValues(RequestsText); }
    ParsedItems<CounterRewardsValue> Rewards() const { return GetRewardsValues(RewardsText); }

    static void Fields(auto&& field) {
        field("indexRange", &CounterOrders::IndexRange, RangeConverter{});
        field("requests", &CounterOrders::RequestsText);
        field("rewards", &CounterOrders::RewardsText);
        field("decreaseEnabled", &CounterOrders::DecreaseEnabled);
    }
};

}  // namespace Borea
