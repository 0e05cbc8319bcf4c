#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Enum.h"

namespace Engine {

/// The forms that a language may give a counted word. Their names in lower case are the suffixes of a counted text's
/// keys ("days.few").
BOREA_ENUM(PluralCategory, Zero, One, Two, Few, Many, Other);

/// Which form of a counted word a number takes in a language, by the Unicode plural rules: Polish says 1 dzień,
/// 2 dni, 5 dni; Ukrainian 1 день, 3 дні, 5 днів, 21 день; Japanese has one form for every number.
class PluralRules {
public:
    /// Takes a language's file code ("jp", "pl", ...).
    explicit PluralRules(std::string_view code);
    ~PluralRules();
    PluralRules(PluralRules&&) noexcept;
    PluralRules& operator=(PluralRules&&) noexcept;

    PluralCategory Select(std::int64_t count) const;

    /// The forms that the language tells apart, in the order of `PluralCategory`. Other is always among them.
    const std::vector<PluralCategory>& Categories() const { return _categories; }

private:
    struct Rules;

    std::unique_ptr<Rules> _rules;
    std::vector<PluralCategory> _categories;
};

}  // namespace Engine
