#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Text.h"
#include "model/Model.h"

namespace Tarnis {

/// A product's content, feature or requirement.
template <class T>
concept IValueProvider = std::same_as<decltype(T::Value), std::optional<std::string>>;

namespace ValuesExtensions {

/// The provider's value as a `T`. An absent provider or value gives zero; a malformed one throws `FormatError`.
template <class T, IValueProvider Provider>
T As(const Shared<Provider>& provider) {
    if (!provider || !provider->Value) return {};
    const std::string& text = *provider->Value;
    if constexpr (std::same_as<T, bool>)
        return ParseBool(text);
    else if constexpr (std::same_as<T, int>)
        return ParseInt(text);
    else if constexpr (std::same_as<T, std::int64_t>)
        return ParseLong(text);
    else if constexpr (std::same_as<T, float>)
        return ParseFloat(text);
    else if constexpr (std::same_as<T, double>)
        return ParseDouble(text);
    else if constexpr (std::same_as<T, DateTime>)
        return DateTime::Parse(text);
    else if constexpr (std::same_as<T, std::string>)
        return text;
    else
        static_assert(false, "can't cast value to T, not supported");
}

}  // namespace ValuesExtensions

}  // namespace Tarnis
