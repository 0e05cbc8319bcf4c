/*
 * Converts between text and numbers without regard to locale. The number parsers share
 * `TryParseNumber`, and each throwing version calls its TryParse twin and lets `Require` turn a
 * missing value into a FormatError. `Shortest` writes the special values in the spellings that the
 * parser accepts.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is removed here. "+-5" keeps its plus and is
    // therefore refused, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Empty text and numbers out of range, such as "3000000000" for an int, set the error. "12px"
    // stops before the end.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    // The library knows more spellings of the special values than our formats do.
    if (!std::isfinite(number) && text != "NaN" && text != "Infinity" && text != "-Infinity") {
        // "inf" is read by the library but refused here. The comparison minds case and comes after
        // the plus is removed, so "+Infinity" passes.
        return std::nullopt;
    }
    return number;
}

template <class Value>
Value Require(std::optional<Value> value, std::string_view text, std::string_view expected) {
    if (!value) {
        throw FormatError(fmt::format("{} is not {}", Quoted(text), expected));
    }
    return *value;
}

template <class Real>
std::string Shortest(Real value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // This turns "1e-07" into "1E-07". The special values have returned already, since
    // upper-casing would give "NAN", which does not parse.
    return ToUpperAscii(fmt::to_string(value));
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const bool isTrue = EqualsIgnoreCase(Trim(text), "true");
    // "false" gives an optional that holds false, which differs from the empty one for unreadable
    // text.
    return isTrue || EqualsIgnoreCase(Trim(text), "false") ? std::optional{isTrue} : std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit integer");
}

std::int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

std::string ShortestText(float value) {
    // The float is not widened first: as a double, 0.1f would print as 0.10000000149011612.
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

std::string FormatMegabytes(double bytes) {
    return Format("{0:0.##} MB", bytes / 1e6);
}

}  // namespace Base
