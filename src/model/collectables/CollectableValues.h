#pragma once

#include "model/buildings/BuildingType.h"
#include "model/collectables/Collectable.h"
#include "model/common/Range.h"

namespace Borea {

/// How a kind refills over time.
struct CollectableValue {
    CollectableType Type = CollectableType::None;
    int MaxAmount = 0;
    /// The gain of one step. Refilling is on when it is above 0.
    int AmountPerTime = 0;
    float AmountTimeSeconds = 0;

    static void Fields(auto&& field) {
        field("type", &CollectableValue::Type);
        field("maxAmount", &CollectableValue::MaxAmount);
        field("amountPerTime", &CollectableValue::AmountPerTime);
        field("amountTimeSeconds", &CollectableValue::AmountTimeSeconds);
    }
};

/// A giveaway that a building offers for watching an advert.
struct FreeCollectable {
    Borea::BuildingType BuildingType = BuildingType::None;
    /// The quest indices in which it applies.
    Shared<Range> IndexRange;
    Shared<Borea::Collectable> Collectable;
    /// What paying hard currency gives instead.
    Shared<Borea::Collectable> CollectableHard;

    static void Fields(auto&& field) {
        field("buildingType", &FreeCollectable::BuildingType);
        field("indexRange", &FreeCollectable::IndexRange, RangeConverter{});
        field("collectable", &FreeCollectable::Collectable, CollectableConverter{});
        field("collectableHard", &FreeCollectable::CollectableHard, CollectableConverter{});
    }
};

/// The price of one unit of a kind in hard currency.
struct CollectableExchange {
    CollectableType Type = CollectableType::None;
    float HardRate = 0;

    static void Fields(auto&& field) {
        field("type", &CollectableExchange::Type);
        field("hardRate", &CollectableExchange::HardRate);
    }
};

inline namespace ExchangeExtensions {

/// At least 1. The product is taken in single precision: 30 units at 0.1 cost 3, not 4.
inline int RequiredHard(const CollectableExchange& exchange, int amount) {
    return std::max(1, CeilToInt(exchange.HardRate * static_cast<float>(amount)));
}

}  // namespace ExchangeExtensions
}  // namespace Borea
