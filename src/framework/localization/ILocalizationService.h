#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/text/PluralRules.h"
#include "framework/Framework.h"

namespace Tarnis {

using Engine::PluralCategory;

/// The texts that the player reads, by key.
///
/// A counted text has a key for each form that the language gives a counted word, the key followed by the form's
/// name: "days.one", "days.few", "days.many", "days.other". A name that a sentence may put in a case of its own has
/// that form under its key followed by the case ("npc.smith.genitive"), and the sentence names the case it needs under
/// its own key followed by ".case" ("hint.no-worker.case").
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// An unknown key gives the fallback, or else the key itself.
    virtual std::string GetString(std::string_view key, std::optional<std::string> fallbackValue = {}) const = 0;

    /// The file code of the language that the texts are in.
    virtual std::string Language() const { return "en"; }
    /// The form that a count takes in that language.
    virtual PluralCategory PluralOf(std::int64_t count) const {
        return count == 1 ? PluralCategory::One : PluralCategory::Other;
    }

    /// The form of the counted text for that count, with the count in place of {0}. A form that the texts lack
    /// gives the "other" form, and that the text of the bare key.
    std::string GetPlural(std::string_view key, std::int64_t count) const;

    /// The name in the case that the sentence asks for, or its own text when the sentence asks for none or the name
    /// has no such form.
    std::string GetNameFor(std::string_view sentenceKey, std::string_view nameKey) const;
};

}  // namespace Tarnis
