/*
 * Reads and checks the operands and options of a statement for the clip, controller and timeline
 * readers. Each function throws a RecipeError as soon as a word does not fit, and ForEach runs the
 * reading of each line inside that line's Attribute, so callers need not add the place themselves.
 */
#include "engine/animation/format/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/Text.h"

namespace Engine::Words {

float Number(std::string_view word) {
    const auto number = Base::TryParseFloat(word);
    if (!number || !std::isfinite(*number)) throw RecipeError(fmt::format("'{}' is not a number", word));
    return *number;
}

float Phase(std::string_view word, float length) {
    // A percentage needs no length, so it works in a pose too. "25%" and 2 seconds of 8 both give
    // 0.25; results outside 0 to 1 are left to the caller.
    if (word.ends_with('%')) return Number(word.substr(0, word.size() - 1)) / 100;
    if (length <= 0) throw RecipeError("A pose has no times");
    return Number(word) / length;
}

// Returns a reference into the line, so the result must not outlive it.
const std::string& Operand(const Statement& line, size_t index, std::string_view meaning) {
    if (index >= line.Operands.size()) throw RecipeError(fmt::format("The {} is missing", meaning));
    return line.Operands[index];
}

std::optional<std::string> Option(const Statement& line, std::string_view name) {
    const Statement::Option* option = line.FindOption(name);
    return option ? std::optional(option->Expression) : std::nullopt;
}

std::optional<float> NumberOption(const Statement& line, std::string_view name) {
    const auto word = Option(line, name);
    return word ? std::optional(Number(*word)) : std::nullopt;
}

void AllowOptions(const Statement& line, std::initializer_list<std::string_view> names) {
    for (const Statement::Option& option : line.Options) {
        if (std::ranges::count(names, option.Name) == 0) throw RecipeError("There is no option '" + option.Name + "'");
    }
}

void AllowFlags(const Statement& line, size_t count, std::initializer_list<std::string_view> flags) {
    // A line shorter than `count` passes; missing operands are found by Operand.
    for (const std::string& word : line.Operands | std::views::drop(count)) {
        if (std::ranges::count(flags, word) == 0) throw RecipeError("'" + word + "' has no meaning here");
    }
}

bool HasFlag(const Statement& line, std::string_view flag) {
    return std::ranges::count(line.Operands, flag) > 0;
}

void ForEach(const std::vector<Statement>& lines, const std::function<void(const Statement&)>& read) {
    for (const Statement& line : lines) line.Attribute([&] { read(line); });
}

}  // namespace Engine::Words
