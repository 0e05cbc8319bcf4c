#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Base {

/// The number that a letter of a date or time pattern stands for.
struct TimePatternField {
    char Letter;
    int Value;
};

/// Replaces each run of a field's letter by its value, padded with zeros to the length of the run, and a run of
/// "f" by that many digits of the second that `ticks` has started. A backslash escapes the next character.
std::string ExpandTimePattern(std::string_view pattern, std::initializer_list<TimePatternField> fields,
                              std::int64_t ticks);

}  // namespace Base
