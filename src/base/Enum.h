#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration together with its names, at namespace scope. Values are decimal literals or implied:
///     BOREA_ENUM(OpenType, Stack, Queue, Single = 2);
#define BOREA_ENUM(Name, ...)                                            \
    enum class Name : int { __VA_ARGS__ };                               \
    [[maybe_unused]] inline const ::Base::EnumTable& EnumTableOf(Name) { \
        static const ::Base::EnumTable table{#Name, #__VA_ARGS__};       \
        return table;                                                    \
    }                                                                    \
    static_assert(true)

namespace Base {

/// How a member is written: ForestSteams, forest_steams or foreststeams.
enum class Spelling { Declared, Snake, Lower };

/// The members of one enumeration, in the order of declaration.
class EnumTable {
public:
    struct Member {
        int Value;
        std::string Declared;
        std::string Snake;
        std::string Lower;
    };

    EnumTable(std::string_view name, std::string_view declaration);

    std::string_view Name() const { return _name; }
    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int value) const;

    /// The member's name, or the number when no member has that value.
    std::string NameOf(int value, Spelling spelling) const;

    /// Reads a declared name in any letter case, or a number. `Spelling::Snake` accepts snake-case names too.
    std::optional<int> TryParse(std::string_view text, Spelling spelling) const;

    /// As `TryParse`, but throws a `FormatError` that names the enumeration.
    int Parse(std::string_view text, Spelling spelling) const;

private:
    std::string_view _name;
    std::vector<Member> _members;
};

template <class T>
concept NamedEnum = requires(T value) { EnumTableOf(value); };

template <NamedEnum T>
std::string NameOf(T value, Spelling spelling = Spelling::Declared) {
    return EnumTableOf(value).NameOf(static_cast<int>(value), spelling);
}

/// An enumeration can hold any number; this tells whether a member has it.
template <NamedEnum T>
bool IsDeclared(T value) {
    return EnumTableOf(value).Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum T>
std::optional<T> TryParseEnum(std::string_view text, Spelling spelling = Spelling::Declared) {
    const auto value = EnumTableOf(T{}).TryParse(text, spelling);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
T ParseEnum(std::string_view text, Spelling spelling = Spelling::Declared) {
    return static_cast<T>(EnumTableOf(T{}).Parse(text, spelling));
}

/// Every member, in the order of declaration.
template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const auto& member : EnumTableOf(T{}).Members()) values.push_back(static_cast<T>(member.Value));
    return values;
}

}  // namespace Base
