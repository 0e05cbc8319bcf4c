/*
 * Cuts, searches and recases UTF-8 text, mostly byte by byte. That works because every byte of a
 * multi-byte character lies outside ASCII, so the case functions pass it through unchanged. Snake
 * and kebab case share `SeparateWords` and differ in which characters may start a word. `Trim`
 * returns a view into the caller's text, which must outlive it.
 */
#include "base/Text.h"

#include <algorithm>

#include "base/Errors.h"

namespace Base {
namespace {

constexpr char LowerAscii(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperAscii(char c) {
    return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool SameIgnoringCase(char a, char b) {
    return LowerAscii(a) == LowerAscii(b);
}

/// Lower-cases a name and puts a separator between its words. A word starts at a capital before a small letter,
/// and after a small letter at any character that `startsWord` accepts.
std::string SeparateWords(std::string_view name, char separator, bool (*startsWord)(char)) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In "ABTest" only the T has a small letter after it, which gives "ab_test". The B in
        // "Level2B" is last and follows a digit, so it gets no separator.
        const bool capitalised = IsAsciiUpper(name[i]) && i + 1 < name.size() && IsAsciiLower(name[i + 1]);
        if (i > 0 && (capitalised || (IsAsciiLower(name[i - 1]) && startsWord(name[i])))) {
            result += separator;
        }
        result += LowerAscii(name[i]);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The view shrinks past each separator, so `end` counts from the start of what is left.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // A last character exists because a first one was found. For " ab " the positions are 1 and 2,
    // so the length is 2.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at position 0 each time and removes nothing, so the loop below would
    // never end.
    if (from.empty()) {
        throw ArgumentError("The text to replace is empty");
    }
    std::string result;
    // Only the remaining source is searched, never the inserted text, so replacing "a" with "aa"
    // ends. Matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t MaxBytes = 80;
    std::string quoted = "\"";
    std::size_t position = 0;
    // The limit counts source bytes and is tested between characters, so none is cut in half: a
    // three-byte character starting at byte 79 is kept whole and ends at 82.
    while (position < std::min(text.size(), MaxBytes)) {
        AppendUtf8(quoted, NextCodePoint(text, position));
    }
    return quoted + (position < text.size() ? "...\"" : "\"");
}

std::string ToLowerAscii(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

std::string ToUpperAscii(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), UpperAscii);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, SameIgnoringCase);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // `substr` stops at the end of a shorter text, and the unequal lengths then give false.
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // A search for an empty part returns an empty range, just like a failed one, so that case is
    // answered first.
    return part.empty() || !std::ranges::search(text, part, SameIgnoringCase).empty();
}

inline namespace StringExtensions {

std::string AsSnakeCase(std::string_view text) {
    return SeparateWords(text, '_', IsAsciiUpper);
}

std::string AsKebabCase(std::string_view text) {
    // A digit starts a word only after a small letter, so "Level12" gives "level-12". The copy is
    // needed because `Trim` views a temporary that dies with this statement.
    return std::string{Trim(SeparateWords(text, '-', [](char c) { return IsAsciiUpper(c) || IsAsciiDigit(c); }))};
}

std::string FirstCharToLowerCase(std::string_view text) {
    if (text.empty()) {
        throw ArgumentError("An empty text has no first character");
    }
    // A first character outside ASCII stays as it is.
    return LowerAscii(text.front()) + std::string{text.substr(1)};
}

std::string MoveLastWordToNewLine(std::string_view text) {
    std::string result{text};
    // A text without a space comes back unchanged.
    if (const std::size_t space = result.rfind(' '); space != std::string::npos) {
        result[space] = '\n';
    }
    return result;
}

}  // namespace StringExtensions
}  // namespace Base
