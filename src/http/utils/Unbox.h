#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "base/Errors.h"
#include "base/TypeName.h"

namespace Pluvo {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// The value as a `T`, which may also be an optional of its type or `std::any` itself. None gives the default of `T`,
/// and a value of another type throws an `InvalidCastError`.
template <class T>
T Unbox(std::any value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if (!value.has_value()) return T{};
        if (T* held = std::any_cast<T>(&value)) return std::move(*held);
        if constexpr (IsOptional<T>) return Unbox<typename T::value_type>(std::move(value));
        throw Base::InvalidCastError("can't cast " + Base::ClassName(value.type()) + " to " +
                                     std::string(Base::TypeName<T>()));
    }
}

}  // namespace Pluvo
