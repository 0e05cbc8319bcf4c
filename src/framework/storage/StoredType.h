/*
 * Turns a compile-time type into a small runtime tag, so that virtual storage methods, which can't
 * be templates, can still choose how to write and read a value. Plain types get a kind alone, and
 * records also get a function that rebuilds them from text.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/AnyValue.h"
#include "model/Model.h"
#include "model/serialize/ISerializeService.h"

namespace Tarnis {

/// The type that a value is stored or asked for as, for a storage that does not keep types itself.
struct StoredType {
    enum class Kind { Bool, Int, Long, Float, Text, Record, Other };

    template <class T>
    static constexpr StoredType Of() {
        // The matches are exact, so `double` and unsigned types become `Other`. So does
        // `std::string_view`, whose conversion to `std::string` is explicit.
        const Kind kind = std::same_as<T, bool>                 ? Kind::Bool
                          : std::same_as<T, int>                ? Kind::Int
                          : std::same_as<T, std::int64_t>       ? Kind::Long
                          : std::same_as<T, float>              ? Kind::Float
                          : std::convertible_to<T, std::string> ? Kind::Text
                                                                : Kind::Other;
        return {kind, TypeName<T>()};
    }

    template <class T>
    static constexpr StoredType OfRecord() {
        // The lambda captures nothing, which lets it become a plain function pointer that still
        // knows `T`.
        return {Kind::Record, TypeName<T>(), [](const ISerializeService& serialize, std::string_view text) {
                    return AnyValue(serialize.FromString<T>(text));
                }};
    }

    Kind Is;
    std::string_view Name;
    // Null for what `Of` makes; a reader can test it to tell records apart.
    AnyValue (*ReadRecord)(const ISerializeService& serialize, std::string_view text) = nullptr;
};

}  // namespace Tarnis
