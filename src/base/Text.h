#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Nothing here depends on the locale.
namespace Base {

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

/// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The texts of `project(item)` with a separator between them.
template <class Items, class Project>
std::string Join(const Items& items, std::string_view separator, Project project) {
    std::string text;
    std::string_view gap;
    for (const auto& item : items) {
        text += gap;
        text += project(item);
        gap = separator;
    }
    return text;
}

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    return Join(texts, separator, [](std::string_view text) { return text; });
}

/// A view of the text without ASCII white space at its ends.
std::string_view Trim(std::string_view text);

/// Whether the text is empty or all white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The text in quotation marks for an error message, shortened when it is long.
std::string Quoted(std::string_view text);

/// Case folding for ids, keys and names: only ASCII letters change.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Upper-casing for what the player reads: Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);

/// Decodes the character at `position` and moves past it. A malformed byte gives U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The whole text must be one number in the type's range; white space around it and a plus sign are allowed.
/// Fractional numbers use a point, may have an exponent, and include "NaN", "Infinity" and "-Infinity".
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// As the TryParse functions, but these throw FormatError.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// The fewest digits that read back as the same number: "0.1", "3", "1E-07".
std::string ShortestText(float value);
std::string ShortestText(double value);

/// Decimal megabytes with at most two decimals: "1.5 MB".
std::string FormatMegabytes(double bytes);

inline namespace StringExtensions {

/// "ABTest" gives "ab_test". Unlike the JSON names of enumerators, "Level2B" gives "level2b".
std::string AsSnakeCase(std::string_view text);

/// "ForestSteams" gives "forest-steams" and "Level2" gives "level-2".
std::string AsKebabCase(std::string_view text);

/// Throws ArgumentError for an empty text.
std::string FirstCharToLowerCase(std::string_view text);

/// Turns the last space into a line break.
std::string MoveLastWordToNewLine(std::string_view text);

}  // namespace StringExtensions
}  // namespace Base
