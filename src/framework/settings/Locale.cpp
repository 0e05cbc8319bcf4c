/*
 * Converts between LocaleType and the language codes of devices by position in one table, while
 * the code of a strings file comes from the member's own name.
 */
#include "framework/settings/Locale.h"

#include <algorithm>
#include <array>

#include "engine/platform/PlatformFacts.h"

namespace Tarnis {
namespace {

/// In the order of `LocaleType`.
constexpr std::array<std::string_view, 10> SystemLanguages{"en", "ru", "fr", "de", "pt", "es", "it", "ja", "uk", "pl"};

// The position found is the member's number: "ja" stands at 7, which is Jp. Only an exact code
// matches, so "de-DE" finds nothing.
std::optional<LocaleType> FindLocale(std::string_view language) {
    const auto found = std::ranges::find(SystemLanguages, language);
    if (found == SystemLanguages.end()) return std::nullopt;
    return static_cast<LocaleType>(found - SystemLanguages.begin());
}

}  // namespace

std::string LocaleTypeExtensions::AsString(LocaleType localeType) {
    return NameOf(localeType, Spelling::Lower);
}

LocaleType LocaleTypeExtensions::AsLocaleType(std::string_view language) {
    if (const auto locale = FindLocale(language)) return *locale;
    throw OutOfRangeError("language");
}

std::string_view LocaleTypeExtensions::AsSystemLanguage(LocaleType localeType) {
    // A number cast to the enum may lie outside it and would index past the end of the table.
    if (!IsDeclared(localeType)) throw OutOfRangeError("localeType");
    return SystemLanguages[static_cast<std::size_t>(localeType)];
}

LocaleType Locale::CurrentSafe() {
    // Shares the lookup of AsLocaleType but replaces a miss with English instead of throwing.
    return FindLocale(Runtime::Current().Instance<PlatformFacts>().SystemLanguage).value_or(LocaleType::En);
}

}  // namespace Tarnis
