/*
 * Supplies the item parsers with which CounterOrders turns its request and reward texts into typed
 * values, one item at a time.
 */
#include "model/settlers/CounterOrders.h"

#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {

namespace {

CounterRequestValue ParseRequest(std::string_view item) {
    const CompactItem fields{item};
    return {ParseEnum<CollectableType>(fields[0]), ParseInt(fields[1]), ParseFloat(fields[2])};
}

CounterRewardsValue ParseReward(std::string_view item) {
    const CompactItem fields{item};
    // The upper bound is optional: "soft:5:10" gives the range 5 to 10, while "hard:1" reuses the
    // minimum and gives 1 to 1.
    const int min = ParseInt(fields[1]);
    return {ParseEnum<CollectableType>(fields[0]), Share(Range{min, fields.Count() > 2 ? ParseInt(fields[2]) : min})};
}

}  // namespace

ParsedItems<CounterRequestValue> CounterOrders::GetRequestsValues(std::string_view text) {
    return {text, ParseRequest};
}

ParsedItems<CounterRewardsValue> CounterOrders::GetRewardsValues(std::string_view text) {
    return {text, ParseReward};
}

}  // namespace Borea
