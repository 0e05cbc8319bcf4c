/*
 * Builds plural and grammatical-case lookups on top of the virtual GetString, so every
 * implementation shares them. Each tries the most specific key first and ends with the bare key.
 */
#include "framework/localization/ILocalizationService.h"

#include "base/Format.h"

namespace Tarnis {
namespace {

/// The text of a key that the texts have; a service that gives back keys it lacks has none.
std::optional<std::string> Find(const ILocalizationService& localization, const std::string& key) {
    // A fallback that no real text should equal, which tells a missing key from a present one.
    static constexpr std::string_view Absent = "\x01";
    std::string text = localization.GetString(key, std::string(Absent));
    if (text == Absent || text == key) return std::nullopt;
    return text;
}

}  // namespace

std::string ILocalizationService::GetPlural(std::string_view key, std::int64_t count) const {
    const std::string base(key);
    // With the default PluralOf, "days" and a count of 1 try "days.one", then "days.other", then
    // "days".
    std::optional<std::string> form = Find(*this, base + "." + NameOf(PluralOf(count), Spelling::Lower));
    if (!form) form = Find(*this, base + ".other");
    return Format(form ? *form : GetString(base), count);
}

std::string ILocalizationService::GetNameFor(std::string_view sentenceKey, std::string_view nameKey) const {
    const std::optional<std::string> grammaticalCase = Find(*this, std::string(sentenceKey) + ".case");
    // Without a case there is no second lookup.
    const std::optional<std::string> form =
        grammaticalCase ? Find(*this, std::string(nameKey) + "." + *grammaticalCase) : std::nullopt;
    return form ? *form : GetString(nameKey);
}

}  // namespace Tarnis
