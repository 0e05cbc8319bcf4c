#pragma once

#include <string>

#include "model/buildings/BuildingType.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"
#include "model/common/Range.h"

namespace Borea {

/// A configured offer of a trading post. It gives either a collectable or a tool.
struct TraderValue {
    std::string Id;
    Shared<Borea::Collectable> Collectable;
    Shared<Borea::Tool> Tool;
    Shared<Range> QuestIndexRange;
    /// The price.
    List<Borea::Collectable> RequiredCollectables;
    Borea::BuildingType BuildingType = BuildingType::None;
    int TradeTimeSeconds = 0;
    /// What one advert takes off a running trade.
    int AdsSkipSeconds = 0;
    /// How often a collectable can be traded in all; 0 is without limit.
    int MaxCount = 0;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &TraderValue::Id);
        field("collectable", &TraderValue::Collectable, CollectableConverter{});
        field("tool", &TraderValue::Tool, ToolConverter{});
        field("questIndexRange", &TraderValue::QuestIndexRange, RangeConverter{});
        field("requiredCollectables", &TraderValue::RequiredCollectables, CollectablesConverter{});
        field("buildingType", &TraderValue::BuildingType);
        field("tradeTimeSeconds", &TraderValue::TradeTimeSeconds);
        field("adsSkipSeconds", &TraderValue::AdsSkipSeconds);
        field("maxCount", &TraderValue::MaxCount);
    }
};

}  // namespace Borea
