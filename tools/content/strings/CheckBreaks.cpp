#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"

namespace Tools {
namespace {

/// A letter of the alphabets that the game's languages are written in.
bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= 0xC0 && character <= 0x24F && character != 0xD7 && character != 0xF7) ||
           (character >= 0x370 && character <= 0x52F);
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// Whether a number ends just before `at`: a digit, or a placeholder ("{0}"), which a number fills.
bool NumberEndsAt(const std::u32string& text, std::size_t at) {
    if (at == 0) return false;
    if (IsDigit(text[at - 1])) return true;
    return at >= 3 && text[at - 1] == U'}' && IsDigit(text[at - 2]) && text[at - 3] == U'{';
}

/// Whether a number starts at `at`.
bool NumberStartsAt(const std::u32string& text, std::size_t at) {
    if (at >= text.size()) return false;
    if (IsDigit(text[at])) return true;
    return at + 2 < text.size() && text[at] == U'{' && IsDigit(text[at + 1]) && text[at + 2] == U'}';
}

/// Up to a dozen characters each side of `at`, for the message.
std::string Around(const std::u32string& text, std::size_t at) {
    std::string around;
    for (std::size_t each = at > 12 ? at - 12 : 0; each < std::min(text.size(), at + 12); ++each)
        Base::AppendUtf8(around, text[each]);
    return around;
}

/// Where a line may not break: between a word and a number ("level 2", "10 logs"), and before a word of one or two
/// letters that ends the text ("Concluir já"), which would be left alone on its last line. There the space is a
/// no-break space.
void CheckBreaks(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const auto& [language, table] : strings.Languages()) {
        for (const auto& [key, entry] : table) {
            const std::u32string text = Base::DecodeUtf8(entry.Text);
            for (std::size_t at = 1; at + 1 < text.size(); ++at) {
                if (text[at] != U' ') continue;
                // A word, a word shortened with a full stop ("Niv. 2") or one that names what is counted ("planks: 4").
                const bool afterWord = IsLetter(text[at - 1]) || ((text[at - 1] == U'.' || text[at - 1] == U':') &&
                                                                  at >= 2 && IsLetter(text[at - 2]));
                const bool wordThenNumber = afterWord && NumberStartsAt(text, at + 1);
                const bool numberThenWord = NumberEndsAt(text, at) && IsLetter(text[at + 1]);
                if (!wordThenNumber && !numberThenWord) continue;
                check.Add(entry.File, key,
                          Base::Format("breaks a number from its word at \"{0}\": a no-break space keeps them together",
                                       Around(text, at)));
                break;
            }
            const std::size_t space = text.rfind(U' ');
            const bool shortLast =
                space != std::u32string::npos && space > 0 && IsLetter(text[space - 1]) &&
                text.size() - space - 1 <= 2 &&
                std::all_of(text.begin() + static_cast<std::ptrdiff_t>(space) + 1, text.end(), IsLetter);
            if (shortLast) {
                check.Add(entry.File, key,
                          Base::Format("leaves its last word alone at \"{0}\": a no-break space keeps it with the one "
                                       "before",
                                       Around(text, space)));
            }
        }
    }
}

/// French sets a space before the high signs ("!", "?", ";", ":") and the closing guillemet, and after the opening one,
/// and that space never breaks: a line does not begin with "!" nor end with "«".
void CheckFrenchSpaces(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    const auto french = strings.Languages().find("fr");
    if (french == strings.Languages().end()) return;
    const auto isNoBreak = [](char32_t character) { return character == U'\u00A0' || character == U'\u202F'; };
    for (const auto& [key, entry] : french->second) {
        const std::u32string text = Base::DecodeUtf8(entry.Text);
        for (std::size_t at = 1; at < text.size(); ++at) {
            const char32_t sign = text[at];
            const bool before = sign == U'!' || sign == U'?' || sign == U';' || sign == U':' || sign == U'»';
            const bool after = at + 1 < text.size() && text[at - 1] == U'«';
            std::string problem;
            if (before && text[at - 1] == U' ') {
                problem = "a space that may break";
            } else if (before && sign != U':' && (IsLetter(text[at - 1]) || NumberEndsAt(text, at))) {
                // A colon stands without a space between figures, as in a time of day.
                problem = "no space";
            } else if (after && !isNoBreak(text[at])) {
                problem = text[at] == U' ' ? "a space that may break" : "no space";
            }
            if (problem.empty()) continue;
            check.Add(
                entry.File, key,
                Base::Format("has {0} at \"{1}\", where French sets a no-break space", problem, Around(text, at)));
            break;
        }
    }
}

const Registered<Rule> rule{{.Name = "breaks", .Run = [](Check& check) {
                                 CheckBreaks(check);
                                 CheckFrenchSpaces(check);
                             }}};

}  // namespace
}  // namespace Tools
