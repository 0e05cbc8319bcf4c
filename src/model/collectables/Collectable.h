#pragma once

#include "model/collectables/Amountable.h"
#include "model/collectables/CollectableType.h"
#include "model/converters/Converters.h"

namespace Borea {

/// An amount of one kind: `Type` and `Amount`. `Collectable::Of(type, amount)` makes a shared one.
struct Collectable final : Amountable<Collectable, CollectableType, AmountableType::Collectable> {
    using Amountable::Amountable;

    static constexpr std::string_view PluralName = "collectables";

    /// The one instance of None with amount 0.
    static const Shared<Collectable>& Empty();
};

/// "wood:5".
using CollectableConverter = KindAndNumberConverter<Collectable>;
/// "wood:5,stone:3".
using CollectablesConverter = ListConverter<Collectable, CollectableConverter>;

/// A list of collectables that compares by its items, for change detection.
struct CollectableSequence {
    List<Collectable> Values;

    bool operator==(const CollectableSequence& other) const;
};

inline namespace CollectableExtensions {

/// Pieces of amount 1.
List<Collectable> AsOneByOne(const Collectable& whole);

/// Pieces of amount `n`, then the remainder.
List<Collectable> AsByN(const Collectable& whole, int n);

}  // namespace CollectableExtensions
}  // namespace Borea
