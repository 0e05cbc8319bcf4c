#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/collectables/Collectable.h"

namespace Borea {

/// The product that a factory is making.
struct FactoryActiveItem {
    /// A new GUID for every product.
    std::string Id;
    DateTime StartedAt;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &FactoryActiveItem::Id);
        field("startedAt", &FactoryActiveItem::StartedAt);
    }
};

/// The saved state of a factory.
struct Factory {
    using Builder = RecordBuilder<Factory>;

    /// Of the building.
    std::string Id;
    Shared<FactoryActiveItem> ActiveItem;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Factory::Id);
        field("activeItem", &Factory::ActiveItem);
    }
};

/// The configuration of one factory.
struct FactoryValue {
    std::string Id;
    /// The product.
    Borea::CollectableType CollectableType = CollectableType::None;
    /// What the input sink holds.
    List<Collectable> MaxCollectables;
    /// What one cycle consumes.
    List<Collectable> RequiredCollectables;
    /// What one cycle makes.
    int Amount = 0;
    /// Seconds for one cycle.
    float Duration = 0;

    static void Fields(auto&& field) {
        field("id", &FactoryValue::Id);
        field("collectableType", &FactoryValue::CollectableType);
        field("maxCollectables", &FactoryValue::MaxCollectables, CollectablesConverter{});
        field("requiredCollectables", &FactoryValue::RequiredCollectables, CollectablesConverter{});
        field("amount", &FactoryValue::Amount);
        field("duration", &FactoryValue::Duration);
    }
};

}  // namespace Borea
