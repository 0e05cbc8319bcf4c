#include "engine/ui/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "base/Errors.h"
#include "base/Format.h"
#include "engine/ui/text/Languages.h"

namespace Engine {
namespace {

/// Japanese is broken between phrases, and strictly: no line starts with a small kana or a prolonged sound mark.
std::string LocaleOf(const std::string& tag) {
    return tag == "ja" ? "ja@lb=strict;lw=phrase" : tag;
}

}  // namespace

struct LineBreaker::Rules {
    std::unique_ptr<icu::BreakIterator> Iterator;
    /// What the iterator reads between texts: it keeps a reference to its text, not a copy.
    icu::UnicodeString Nothing;
};

LineBreaker::LineBreaker() : _language("en") {}

LineBreaker::~LineBreaker() = default;

void LineBreaker::UseLanguage(std::string_view code) {
    _language = LanguageTagOf(code);
}

LineBreaker::Rules& LineBreaker::Current() {
    if (const auto found = _rules.find(_language); found != _rules.end()) return *found->second;
    UErrorCode status = U_ZERO_ERROR;
    auto rules = std::make_unique<Rules>();
    rules->Iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale(LocaleOf(_language).c_str()), status));
    if (U_FAILURE(status) || !rules->Iterator) {
        throw Base::InvalidOperationError(
            Base::Format("no line-breaking rules for {0}: {1}", _language, u_errorName(status)));
    }
    return *_rules.emplace(_language, std::move(rules)).first->second;
}

std::vector<bool> LineBreaker::LineStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), false);
    if (text.size() < 2) return starts;

    // ICU counts in UTF-16 units; each unit that begins a character knows that character's position.
    icu::UnicodeString units;
    std::vector<std::size_t> characterAt;
    characterAt.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int before = units.length();
        units.append(static_cast<UChar32>(text[i]));
        characterAt.resize(static_cast<std::size_t>(units.length()), i);
        if (units.length() - before == 2) characterAt[static_cast<std::size_t>(before) + 1] = text.size();
    }

    Rules& rules = Current();
    icu::BreakIterator& iterator = *rules.Iterator;
    iterator.setText(units);
    for (std::int32_t at = iterator.following(0); at != icu::BreakIterator::DONE && at < units.length();
         at = iterator.next()) {
        const std::size_t character = characterAt[static_cast<std::size_t>(at)];
        if (character < text.size()) starts[character] = true;
    }
    iterator.setText(rules.Nothing);
    return starts;
}

}  // namespace Engine
