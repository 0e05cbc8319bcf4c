#pragma once

#include <compare>
#include <string>

#include "base/Format.h"
#include "base/Math.h"
#include "model/common/Kinds.h"

namespace Borea {

BOREA_ENUM(AmountableType, None, Destroyable, Collectable, Slayable, Resqueable, Blockerable);

/// An amount of something: a collectable or an expedition objective.
struct IAmountable {
    int Amount = 0;

    /// The kind as text; an enumerator by its declared name.
    virtual std::string UnsafeType() const = 0;
    virtual Borea::AmountableType AmountableType() const = 0;

    /// Whether both count the same thing, whatever their amounts.
    bool IsSameObjective(const IAmountable& other) const {
        return AmountableType() == other.AmountableType() && UnsafeType() == other.UnsafeType();
    }

protected:
    ~IAmountable() = default;
};

/// The base of an amount record `Self`, which inherits the constructors and names itself in `PluralName`.
template <class Self, class Kind, AmountableType Family>
struct Amountable : IAmountable {
    Amountable() = default;
    Amountable(Kind type, int amount) : Type(std::move(type)) { Amount = amount; }

    Kind Type{};

    /// A new shared instance.
    static Shared<Self> Of(Kind type, int amount) { return Share(Self{std::move(type), amount}); }

    std::string UnsafeType() const final { return ToText(Type); }
    Borea::AmountableType AmountableType() const final { return Family; }
    std::string ToString() const { return Format("{0}={1}", Type, Amount); }

    bool Equals(const Self& other) const { return Type == other.Type && Amount == other.Amount; }

    /// Compares the amounts. Throws `InvalidOperationError` for different kinds.
    std::strong_ordering CompareTo(const Self& other) const {
        if (Type != other.Type) {
            throw InvalidOperationError(Format("can't compare {0} of different types", Self::PluralName));
        }
        return Amount <=> other.Amount;
    }

    friend bool operator==(const Self& a, const Self& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const Self& a, const Self& b) { return a.CompareTo(b); }

    /// Of the left kind, whatever the right one is. Amounts stop at the ends of their range.
    friend Self operator+(const Self& a, const Self& b) { return {a.Type, TruncateToInt(1.0 * a.Amount + b.Amount)}; }
    friend Self operator-(const Self& a, const Self& b) { return {a.Type, TruncateToInt(1.0 * a.Amount - b.Amount)}; }

    static void Fields(auto&& field) {
        field("type", &Amountable::Type);
        field("amount", &Amountable::Amount);
    }
};

inline namespace AmountableExtensions {

/// The kind of world object at which an objective is met; None for an absent one.
ObjectType AsObjectType(const Shared<IAmountable>& objective);

}  // namespace AmountableExtensions
}  // namespace Borea
