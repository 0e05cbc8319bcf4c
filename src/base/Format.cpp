#include "base/Format.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"

namespace Base {
namespace {

/// Pads with blanks on the left, or on the right for a negative width.
std::string Align(const std::string& text, int width) {
    const int missing = std::abs(width) - static_cast<int>(DecodeUtf8(text).size());
    const std::string padding(static_cast<std::size_t>(std::max(missing, 0)), ' ');
    return width < 0 ? text + padding : padding + text;
}

/// Splits a text at the first mark; the second half is absent without one.
std::pair<std::string_view, std::optional<std::string_view>> Halves(std::string_view text, char mark) {
    const std::size_t at = text.find(mark);
    return {text.substr(0, at), at == std::string_view::npos ? std::nullopt : std::optional{text.substr(at + 1)}};
}

/// The text for what stands between a pair of braces, unless that is malformed or has no argument.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    constexpr int MaxWidth = 1000;
    const auto [head, specifier] = Halves(place, ':');
    const auto [indexText, widthText] = Halves(head, ',');
    const std::optional<int> index = TryParseInt(indexText);
    const std::optional<int> width = widthText ? TryParseInt(*widthText) : 0;
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments.begin()[*index].Text(specifier.value_or(""));
    return *width == 0 ? text : Align(text, *width);
}

}  // namespace

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (pattern.front() == '{') {
            const std::size_t end = pattern.find_first_of("{}", 1);
            const bool closed = end != std::string_view::npos && pattern[end] == '}';
            if (const auto text = closed ? Fill(pattern.substr(1, end - 1), arguments) : std::nullopt) {
                result += *text;
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

}  // namespace Base
