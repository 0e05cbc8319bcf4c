#pragma once

#include "model/collectables/CollectableType.h"
#include "model/converters/Converters.h"

namespace Borea {

/// A weight is for one kind, or for every kind that the active quest requires.
BOREA_ENUM(CollectableWeightType, Collectable, Required);

/// How likely an advert offer is to pick a kind.
struct CollectableWeight {
    CollectableWeightType WeightType = CollectableWeightType::Collectable;
    Borea::CollectableType CollectableType = CollectableType::None;
    int Amount = 0;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("weightType", &CollectableWeight::WeightType);
        field("collectableType", &CollectableWeight::CollectableType);
        field("amount", &CollectableWeight::Amount);
    }
};

/// "wood:+5" or "required:+3". A bad amount reads as 0; an unknown name is logged and reads as absent.
struct WeightConverter {
    static std::string Write(const Shared<CollectableWeight>& weight);
    static Shared<CollectableWeight> Read(std::string_view text);
};

using WeightsConverter = ListConverter<CollectableWeight, WeightConverter>;

}  // namespace Borea
