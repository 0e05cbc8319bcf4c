#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Enum.h"

namespace Base {

/// A number by a specifier: "D3" (at least three digits), "F1" (one decimal), "N0" (with thousands commas), "X2"
/// (hexadecimal) or a picture such as "00", "0.0" or "0.##". Halves round away from zero. Without a specifier a
/// float shows up to 7 significant digits and a double up to 15, which hides the noise of arithmetic.
std::string FormatNumber(std::int64_t value, std::string_view specifier);
std::string FormatNumber(std::uint64_t value, std::string_view specifier);
std::string FormatNumber(float value, std::string_view specifier);
std::string FormatNumber(double value, std::string_view specifier);

/// The text of a value: a text, number, bool ("True"), enumerator (its declared name), exception, path, anything
/// with a ToString member, or an optional or pointer holding one of these (empty when absent).
template <class T>
std::string ToText(const T& value, std::string_view specifier = {}) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string{std::string_view{value}};
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (std::signed_integral<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), specifier);
    } else if constexpr (std::unsigned_integral<T>) {
        return FormatNumber(static_cast<std::uint64_t>(value), specifier);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, specifier);
    } else if constexpr (NamedEnum<T>) {
        return NameOf(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::int64_t>(value), specifier);
    } else if constexpr (requires { value.ToString(specifier); }) {
        return specifier.empty() ? value.ToString() : value.ToString(specifier);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string{value.ToString()};
    } else if constexpr (requires { value.what(); }) {
        return value.what();
    } else if constexpr (requires { value.string(); }) {
        return value.string();
    } else {
        return value ? ToText(*value, specifier) : std::string{};
    }
}

/// A borrowed argument of Format.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : _value(&value), _toText([](const void* erased, std::string_view specifier) {
              return ToText(*static_cast<const T*>(erased), specifier);
          }) {}

    std::string Text(std::string_view specifier) const { return _toText(_value, specifier); }

private:
    const void* _value;
    std::string (*_toText)(const void*, std::string_view);
};

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the places "{index[,width][:specifier]}" of a pattern; "{{" and "}}" are single braces. Patterns come from
/// translations, so a stray brace or a place without an argument stays as it is written and is no error.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatArguments(pattern, {FormatArgument{arguments}...});
}

}  // namespace Base
