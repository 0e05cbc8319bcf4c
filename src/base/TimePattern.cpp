/*
 * Expands a pattern from left to right by cutting handled characters off its front. Whatever is
 * neither escaped, a field's letter nor "f" is copied as it stands, a lone final backslash
 * included.
 */
#include "base/TimePattern.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/TimeSpan.h"

namespace Base {

std::string ExpandTimePattern(std::string_view pattern, std::initializer_list<TimePatternField> fields,
                              std::int64_t ticks) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        if (letter == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        const auto* field = std::ranges::find(fields, letter, &TimePatternField::Letter);
        if (field != fields.end()) {
            text += fmt::format("{:0{}}", field->Value, run);
        } else if (letter == 'f') {
            // Digits are cut off, not rounded: 12'345'678 ticks give "2345678", of which "fff"
            // keeps "234". Negative ticks would put a minus sign among the digits.
            text += fmt::format("{:07}", ticks % TimeSpan::TicksPerSecond).substr(0, run);
        } else {
            text.append(run, letter);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace Base
