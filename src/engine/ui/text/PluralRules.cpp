/*
 * Asks ICU which plural form a number takes in one language. The constructor loads the rules and
 * collects the language's forms once; Select then queries the same rules for each number. Both
 * translate ICU's keywords through CategoryOf, so their answers agree.
 */
#include "engine/ui/text/PluralRules.h"

#include <unicode/plurrule.h>
#include <unicode/strenum.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "engine/ui/text/Languages.h"

namespace Engine {

// Wraps the ICU object so that the header needs no ICU types.
struct PluralRules::Rules {
    std::unique_ptr<icu::PluralRules> Icu;
};

namespace {

PluralCategory CategoryOf(const icu::UnicodeString& keyword) {
    std::string name;
    keyword.toUTF8String(name);
    // A keyword that matches no category counts as Other.
    return Base::TryParseEnum<PluralCategory>(name).value_or(PluralCategory::Other);
}

}  // namespace

PluralRules::PluralRules(std::string_view code) : _rules(std::make_unique<Rules>()) {
    const std::string tag = LanguageTagOf(code);
    UErrorCode status = U_ZERO_ERROR;
    _rules->Icu.reset(icu::PluralRules::forLocale(icu::Locale(tag.c_str()), status));
    if (U_FAILURE(status) || !_rules->Icu) {
        throw Base::InvalidOperationError(Base::Format("no plural rules for {0}: {1}", tag, u_errorName(status)));
    }
    const std::unique_ptr<icu::StringEnumeration> keywords{_rules->Icu->getKeywords(status)};
    for (const icu::UnicodeString* keyword = keywords ? keywords->snext(status) : nullptr; keyword && U_SUCCESS(status);
         keyword = keywords->snext(status)) {
        _categories.push_back(CategoryOf(*keyword));
    }
    // Keeps the header's promise about Other even when ICU lists no keywords.
    if (std::ranges::find(_categories, PluralCategory::Other) == _categories.end()) {
        _categories.push_back(PluralCategory::Other);
    }
    std::ranges::sort(_categories);
}

PluralRules::~PluralRules() = default;
// A moved-from object has no rules left, so Select must not be called on it.
PluralRules::PluralRules(PluralRules&&) noexcept = default;
PluralRules& PluralRules::operator=(PluralRules&&) noexcept = default;

PluralCategory PluralRules::Select(std::int64_t count) const {
    return CategoryOf(_rules->Icu->select(static_cast<double>(count)));
}

}  // namespace Engine
