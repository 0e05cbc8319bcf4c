/*
 * Turns the text of an enumeration's declaration into a table of members, then looks values up by
 * name or number. The constructor cuts the text at its commas and stores each member in three
 * spellings, so a lookup only has to compare strings. Lookups scan in order of declaration, so the
 * first member wins where two share a value. Letter case is folded for ASCII alone.
 */
#include "base/Enum.h"

#include <algorithm>
#include <charconv>

#include "base/Errors.h"

namespace Base {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The number must fill the whole text: 12 and -3 are read, while +3, 0x10, an empty text and a
// number beyond int give no value.
std::optional<int> NumberIn(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A word begins at a capital that follows a small letter or a digit, or that ends a run of capitals.
std::string SnakeCased(std::string_view name) {
    std::string snake;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool beforeLower = i + 1 < name.size() && IsLower(name[i + 1]);
        // In HTTPServer the S follows a capital but precedes a small letter, which gives
        // http_server. The underscore check keeps A_B from becoming a__b.
        if (i > 0 && IsUpper(name[i]) && name[i - 1] != '_' && (!IsUpper(name[i - 1]) || beforeLower)) snake += '_';
        snake += name[i];
    }
    return Lowered(snake);
}

}  // namespace

// Keeps a view of the name, not a copy, so its characters must outlive the table.
EnumTable::EnumTable(std::string_view name, std::string_view declaration) : _name(name) {
    int next = 0;
    while (!Trimmed(declaration).empty()) {
        const auto item = declaration.substr(0, declaration.find(','));
        // The last item has no comma behind it, and removing more than is left would be undefined.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const auto equals = item.find('=');
        const auto value = equals == std::string_view::npos ? next : NumberIn(Trimmed(item.substr(equals + 1)));
        if (!value) throw InvalidOperationError(std::string(name) + ": a member's value must be a decimal literal");
        const auto member = Trimmed(item.substr(0, equals));
        _members.push_back({*value, std::string(member), SnakeCased(member), Lowered(member)});
        // Stack, Queue, Single = 2 gives 0, 1 and 2. Adding as unsigned lets the largest int wrap,
        // where a signed addition would be undefined.
        next = static_cast<int>(static_cast<unsigned>(*value) + 1);
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::Value);
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value, Spelling spelling) const {
    const Member* member = Find(value);
    if (!member) return std::to_string(value);
    if (spelling == Spelling::Snake) return member->Snake;
    return spelling == Spelling::Lower ? member->Lower : member->Declared;
}

std::optional<int> EnumTable::TryParse(std::string_view text, Spelling spelling) const {
    text = Trimmed(text);
    const std::string lowered = Lowered(text);
    for (const Member& member : _members) {
        if (member.Lower == lowered || (spelling == Spelling::Snake && member.Snake == lowered)) return member.Value;
    }
    // Names are tried first. A number passes even when no member has it.
    return NumberIn(text);
}

int EnumTable::Parse(std::string_view text, Spelling spelling) const {
    if (const auto value = TryParse(text, spelling)) return *value;
    throw FormatError("\"" + std::string(text) + "\" is not a " + std::string(_name));
}

}  // namespace Base
