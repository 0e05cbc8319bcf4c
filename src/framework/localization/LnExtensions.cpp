/*
 * Turns enum kinds into localised names and puts values into sentences. The title functions differ
 * only in the kinds they accept and hand the work to TitleOf, which picks the key and decides
 * between a plain lookup and one in the sentence's case. FillSentence works on finished text and
 * needs no localisation service.
 */
#include "framework/localization/LnExtensions.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Tarnis::LnExtensions {
namespace {

/// A kind's key is its name in lower case. In a sentence it takes the case that the sentence asks for.
template <class Kind>
std::string TitleOf(const ILocalizationService& localization, Kind kind, std::initializer_list<Kind> named,
                    std::string_view sentenceKey = {}) {
    const bool isNamed = std::ranges::find(named, kind) != named.end();
    // "unknown" is itself looked up as a key, so the texts can translate it.
    const std::string key = isNamed ? NameOf(kind, Spelling::Lower) : "unknown";
    return sentenceKey.empty() ? localization.GetString(key) : localization.GetNameFor(sentenceKey, key);
}

// Shared by ToolTitle and ToolTitleIn, so that both name the same tools. A tool left out here
// reads as unknown in both.
constexpr std::initializer_list<Borea::ToolType> NamedTools{Borea::ToolType::Shovel, Borea::ToolType::Pickaxe,
                                                            Borea::ToolType::Bow,    Borea::ToolType::Sickle,
                                                            Borea::ToolType::Lamp,   Borea::ToolType::DigShovel};

}  // namespace

std::string UpgradeTitle(const ILocalizationService& localization, Borea::UpgradeType type) {
    using Kind = Borea::UpgradeType;
    return TitleOf(localization, type, {Kind::Pickaxe, Kind::Bow, Kind::Bonfire, Kind::Dormitory});
}

std::string ActivityTitle(const ILocalizationService& localization, Borea::ActivityType type) {
    using Kind = Borea::ActivityType;
    return TitleOf(localization, type, {Kind::Pickaxe, Kind::Bow, Kind::Bonfire, Kind::Dormitory});
}

std::string ToolTitle(const ILocalizationService& localization, Borea::ToolType type) {
    return TitleOf(localization, type, NamedTools);
}

std::string ToolTitleIn(const ILocalizationService& localization, std::string_view sentenceKey, Borea::ToolType type) {
    return TitleOf(localization, type, NamedTools, sentenceKey);
}

std::string FillSentence(std::string_view text, std::string_view value) {
    static constexpr std::string_view Slot = "{0}";
    std::string filled;
    // Scans the template only, so a "{0}" inside the value is kept as it is and can't be filled
    // again.
    for (std::size_t at = 0; at < text.size();) {
        if (!text.substr(at).starts_with(Slot)) {
            filled += text[at++];
            continue;
        }
        filled += value;
        at += Slot.size();
        // "Wait {0}." with "5 min." gives "Wait 5 min.", the template's own stop being skipped.
        // Two or more stops after the slot are left alone, which keeps an ellipsis whole.
        if (value.ends_with('.') && text.substr(at).starts_with('.') && !text.substr(at).starts_with("..")) ++at;
    }
    return filled;
}

}  // namespace Tarnis::LnExtensions
