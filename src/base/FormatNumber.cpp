/*
 * Writes numbers as text by working on their decimal digits. Integers and reals are both brought
 * into a Decimal, the specifier is parsed into a Layout, and Print joins the two after Round has
 * cut the fraction. Hexadecimal, non-finite values and specifiers that give no layout bypass
 * Print.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

/// How many digits a specifier asks for on each side of the point.
struct Layout {
    // A picture without zeros sets this to 0, so 0.5 prints as .5 under "#.##" but as 0.5 under
    // "0.##".
    std::size_t MinWhole = 1;
    std::size_t MinDecimals = 0;
    std::size_t MaxDecimals = 0;
    bool Grouped = false;
};

/// A number as decimal digits, so that 0.15 rounds as it reads and not as it is stored.
struct Decimal {
    bool Negative = false;
    std::string Whole;
    std::string Fraction{};
};

/// The number after a specifier's letter.
std::optional<std::size_t> Precision(std::string_view specifier, std::size_t fallback) {
    // The specifier must hold at least its letter. A lone letter takes the fallback; anything but
    // a number from 0 to 99 after it gives no value.
    if (specifier.size() == 1) {
        return fallback;
    }
    const int precision = TryParseInt(specifier.substr(1)).value_or(-1);
    return precision >= 0 && precision < 100 ? std::optional{static_cast<std::size_t>(precision)} : std::nullopt;
}

std::optional<Layout> ParseLayout(std::string_view specifier) {
    if (specifier.empty()) {
        return std::nullopt;
    }
    if (specifier.find_first_not_of("0#.,") == std::string_view::npos) {
        const std::string_view whole = specifier.substr(0, specifier.find('.'));
        // Without a point the start is capped at the end of the text, which leaves the decimals
        // empty; substr throws beyond that.
        const std::string_view decimals = specifier.substr(std::min(whole.size() + 1, specifier.size()));
        const auto zeros = [](std::string_view part) {
            return static_cast<std::size_t>(std::ranges::count(part, '0'));
        };
        // The picture "0,0.0#" gives at least two whole digits, one to two decimals and grouping.
        return Layout{zeros(whole), zeros(decimals), decimals.size(), Contains(whole, ",")};
    }
    const std::string letter = ToUpperAscii(specifier.substr(0, 1));
    const std::optional<std::size_t> digits = Precision(specifier, letter == "D" ? 1 : 2);
    if (digits && letter == "D") {
        return Layout{.MinWhole = std::max<std::size_t>(*digits, 1)};
    }
    if (digits && (letter == "F" || letter == "N")) {
        return Layout{.MinDecimals = *digits, .MaxDecimals = *digits, .Grouped = letter == "N"};
    }
    return std::nullopt;
}

// The value must be finite. With 7 digits, 1234.5 is written as 1.234500e+03, so four digits go
// before the point: "1234" and "500". For 0.05 the exponent is -2, so one zero is put in front,
// the whole part stays empty and the fraction is "05000000".
Decimal ToDecimal(double value, int significantDigits) {
    const std::vector<std::string> parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
    const int wholeDigits = ParseInt(parts[1]) + 1;
    const auto point = static_cast<std::size_t>(std::max(wholeDigits, 0));
    std::string digits = std::string(static_cast<std::size_t>(std::max(-wholeDigits, 0)), '0');
    digits += Replace(parts[0], ".", "");
    // A large number can have fewer significant digits than places before the point; zeros fill
    // the rest.
    digits.resize(std::max(digits.size(), point), '0');
    return {value < 0, digits.substr(0, point), digits.substr(point)};
}

/// Leaves exactly `decimals` digits after the point.
void Round(Decimal& number, std::size_t decimals) {
    // Must be read before the resize, which cuts off the deciding digit.
    const bool up = number.Fraction.size() > decimals && number.Fraction[decimals] >= '5';
    number.Fraction.resize(decimals, '0');
    if (!up) {
        return;
    }
    // The leading zero gives the carry a place to land and makes the search below succeed.
    // Rounding 9.96 to one decimal turns "099" into "100", which splits into "10" and "0".
    std::string digits = "0" + number.Whole + number.Fraction;
    const std::size_t carried = digits.find_last_not_of('9');
    ++digits[carried];
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(carried) + 1, digits.end(), '0');
    number.Whole = digits.substr(0, digits.size() - decimals);
    number.Fraction = digits.substr(number.Whole.size());
}

std::string Print(Decimal number, const Layout& layout) {
    Round(number, layout.MaxDecimals);
    std::string& whole = number.Whole;
    std::string& fraction = number.Fraction;
    // Both erasures empty a part that is all zeros; the minimum digits are put back further down.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding, so -0.04 with one decimal prints as 0.0 and not as -0.0.
    const bool showsSign = number.Negative && !(whole.empty() && fraction.empty());
    whole.insert(0, layout.MinWhole - std::min(whole.size(), layout.MinWhole), '0');
    fraction.resize(std::max(fraction.size(), layout.MinDecimals), '0');
    // Works from the right, so the positions still to come do not shift: 1234567 becomes 1234,567
    // and then 1,234,567.
    for (std::size_t end = whole.size(); layout.Grouped && end > 3; end -= 3) {
        whole.insert(end - 3, ",");
    }
    return (showsSign ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view specifier) {
    const std::string sign = negative ? "-" : "";
    if (StartsWithIgnoreCase(specifier, "x")) {
        // Hexadecimal shows sign and magnitude, not two's complement: -255 by "X4" is -00FF.
        const std::string digits = fmt::format("{:0{}x}", magnitude, Precision(specifier, 1).value_or(1));
        return sign + (specifier.front() == 'X' ? ToUpperAscii(digits) : digits);
    }
    const std::string digits = fmt::to_string(magnitude);
    const std::optional<Layout> layout = ParseLayout(specifier);
    return layout ? Print({negative, digits}, *layout) : sign + digits;
}

std::string FormatReal(double value, int significantDigits, std::string_view specifier) {
    if (!std::isfinite(value)) {
        return ShortestText(value);
    }
    if (const std::optional<Layout> layout = ParseLayout(specifier)) {
        return Print(ToDecimal(value, significantDigits), *layout);
    }
    // The test also catches negative zero, which would otherwise keep its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view specifier) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Negating as unsigned also works for the smallest value, whose magnitude of 2^63 does not fit
    // the signed type.
    return FormatInteger(value < 0, value < 0 ? 0 - bits : bits, specifier);
}

std::string FormatNumber(std::uint64_t value, std::string_view specifier) {
    return FormatInteger(false, value, specifier);
}

std::string FormatNumber(float value, std::string_view specifier) {
    return FormatReal(static_cast<double>(value), 7, specifier);
}

std::string FormatNumber(double value, std::string_view specifier) {
    return FormatReal(value, 15, specifier);
}

}  // namespace Base
