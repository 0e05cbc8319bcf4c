#pragma once

#include <optional>
#include <vector>

#include "base/RecordJson.h"
#include "model/collectables/Collectable.h"
#include "model/collectables/CompositeCollectable.h"

namespace Borea {

/// Goods that are no collectables.
BOREA_ENUM(SpecialType, NoAds, Pickaxe);

BOREA_ENUM(PocketType, Collectable, Special);

/// What a product gives.
struct Satchel {
    CompositeCollectable Collectables;
    std::vector<SpecialType> Specials;

    static void Fields(auto&& field) {
        field("collectables", &Satchel::Collectables);
        field("specials", &Satchel::Specials);
    }
};

/// What a product costs in game currency.
struct Subtract {
    CompositeCollectable Collectables;

    static void Fields(auto&& field) { field("collectables", &Subtract::Collectables); }
};

/// One slot in the display of a product's contents.
struct Pocket {
    PocketType Type{};
    int Value = 0;
    Shared<Borea::Collectable> Collectable;
    std::optional<Borea::SpecialType> SpecialType;

    static void Fields(auto&& field) {
        field("type", &Pocket::Type);
        field("count", &Pocket::Value);
        field("collectable", &Pocket::Collectable);
        field("specialType", &Pocket::SpecialType);
    }
};

inline namespace SubtractExtensions {

/// The first currency of a price, or none of None.
Shared<Collectable> AsPrimary(const Subtract& subtract);

}  // namespace SubtractExtensions

}  // namespace Borea

/// A bag is written as the list of its collectables.
template <>
struct Base::JsonForm<Borea::CompositeCollectable> {
    using ListForm = JsonForm<List<Borea::Collectable>>;

    static void Write(JsonWriter& writer, const Borea::CompositeCollectable& bag) {
        ListForm::Write(writer, bag.Collectables());
    }
    static Borea::CompositeCollectable Read(const JsonReader& reader) { return ListForm::Read(reader); }
};
