#include "inspection/TextFaults.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// A letter of an alphabet, where a word of one or two is short enough to be left alone: not a syllable of Japanese.
bool IsAlphabetic(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= 0xC0 && character <= 0x24F && character != 0xD7 && character != 0xF7) ||
           (character >= 0x370 && character <= 0x52F);
}

/// A letter of a word or a unit in a script that does not space its words, such as 時間.
bool IsUnitLetter(char32_t character) {
    return IsAlphabetic(character) || (character >= 0x3040 && character <= 0x30FF) ||
           (character >= 0x4E00 && character <= 0x9FFF);
}

/// A number followed at once by its unit, as a countdown writes each of its parts: "23h", "59min", "1T", "56秒".
bool IsAmountWithUnit(std::u32string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits])) ++digits;
    const std::u32string_view unit = word.substr(digits);
    return digits > 0 && !unit.empty() && unit.size() <= 4 && std::ranges::all_of(unit, IsUnitLetter);
}

std::u32string_view LastWordOf(std::u32string_view line) {
    const std::size_t space = line.find_last_of(U" \u00A0");
    return space == std::u32string_view::npos ? line : line.substr(space + 1);
}

std::u32string_view FirstWordOf(std::u32string_view line) {
    return line.substr(0, line.find_first_of(U" \u00A0"));
}

}  // namespace

std::optional<std::string> BadBreakOf(const Text& text) {
    const std::vector<std::u32string> lines = text.ShownLines();
    if (lines.size() < 2) return std::nullopt;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::u32string& before = lines[line - 1];
        // A countdown is read at a glance, on one line: "1d 23h 59min 56s", never "1d 23h / 59min 56s".
        if (IsAmountWithUnit(LastWordOf(before)) && IsAmountWithUnit(FirstWordOf(lines[line]))) {
            return fmt::format("breaks its countdown after \"{}\" to line {}", Base::EncodeUtf8(before), line + 1);
        }
        const std::size_t lastWord = before.find_last_of(U" \u00A0");
        const bool endsWithAmount =
            std::ranges::any_of(lastWord == std::u32string::npos ? before : before.substr(lastWord + 1), IsDigit);
        // Where words are not spaced, as in Japanese, a line may start at a number.
        const bool afterWord =
            !before.empty() &&
            (IsAlphabetic(before.back()) || (before.size() >= 2 && (before.back() == U'.' || before.back() == U':') &&
                                             IsAlphabetic(before[before.size() - 2])));
        if (!lines[line].empty() && afterWord && IsDigit(lines[line].front()) && !endsWithAmount) {
            return fmt::format("carries a number away from \"{}\" to line {}", Base::EncodeUtf8(lines[line - 1]),
                               line + 1);
        }
    }
    const std::u32string& last = lines.back();
    if (!last.empty() && last.size() <= 2 && std::ranges::all_of(last, IsAlphabetic)) {
        return fmt::format("leaves \"{}\" alone on its last line", Base::EncodeUtf8(last));
    }
    return std::nullopt;
}

namespace {

void AddFaults(const Text& text, std::vector<std::string>& faults) {
    if (text.Overflows()) {
        const Vector2 box = text.Rectangle().Size();
        faults.push_back(
            fmt::format("{}: \"{}\" overflows {:.0f}x{:.0f}", text.Owner().Path(), text.Shown(), box.X, box.Y));
    }
    if (const auto fault = BadBreakOf(text))
        faults.push_back(fmt::format("{}: \"{}\" {}", text.Owner().Path(), text.Shown(), *fault));
    for (const char32_t character : text.MissingGlyphs()) {
        faults.push_back(
            fmt::format("{}: no font has U+{:04X}", text.Owner().Path(), static_cast<unsigned>(character)));
    }
}

}  // namespace

std::vector<std::string> FindTextFaults() {
    CanvasSystem::Current().Refresh();
    std::vector<std::string> faults;
    for (const CanvasSpace space : EnumValues<CanvasSpace>()) {
        for (const ShownWidget& shown : CanvasSystem::Current().Shown(space)) {
            if (const auto* text = dynamic_cast<const Text*>(shown.Widget)) AddFaults(*text, faults);
        }
    }
    return faults;
}

}  // namespace Engine
