#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "base/AnyShared.h"
#include "base/Errors.h"
#include "base/TypeName.h"

namespace Base {

/// A shared, immutable record, or none. Using an absent one throws. `==` asks whether two are the same instance;
/// `Equals` compares by value where the record has value equality.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    /// The pointer must be to a `T`.
    explicit Shared(AnyShared record) : _record(std::move(record)) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<const Derived*, const T*>)
    Shared(const Shared<Derived>& other) : _record(other.Pointer().PointingTo(static_cast<const T*>(other.Get()))) {}

    explicit operator bool() const { return Get() != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!Get()) ThrowAbsent(TypeName<T>());
        return *Get();
    }

    const T* Get() const { return static_cast<const T*>(_record.Get()); }
    const AnyShared& Pointer() const { return _record; }

    /// The record as one of its derived types, or none when it is another.
    template <class Derived>
    Shared<Derived> As() const {
        return Shared<Derived>(_record.PointingTo(dynamic_cast<const Derived*>(Get())));
    }

    friend bool operator==(const Shared& a, const Shared& b) { return a.Get() == b.Get(); }

private:
    AnyShared _record;
};

/// Makes a new instance of a record: `Share(Stove{.Id = "stove"})`.
template <class T>
Shared<T> Share(T record) {
    return Shared<T>(AnyShared::Make(std::move(record)));
}

/// A record has value equality when it has a member `bool Equals(const T&) const`.
template <class T>
concept HasValueEquality = requires(const T& record) {
    { record.Equals(record) } -> std::same_as<bool>;
};

/// The equality that change detection uses: a type's own `Equals` if it has one, else `==`. NaN equals NaN.
template <class T>
bool Equals(const T& a, const T& b) {
    if constexpr (HasValueEquality<T>) {
        return a.Equals(b);
    } else if constexpr (std::is_floating_point_v<T>) {
        return a == b || (a != a && b != b);
    } else {
        return a == b;
    }
}

template <class T>
bool Equals(const Shared<T>& a, const Shared<T>& b) {
    static_assert(sizeof(T) > 0, "include the record: only its definition tells how it compares");
    if constexpr (HasValueEquality<T>) {
        return a == b || (a && b && a->Equals(*b));
    } else {
        return a == b;
    }
}

}  // namespace Base
