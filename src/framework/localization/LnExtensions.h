#pragma once

#include <string>
#include <string_view>

#include "framework/localization/ILocalizationService.h"
#include "model/activities/ActivityType.h"
#include "model/character/Tool.h"

/// The localised names of kinds, and sentences with a value in them. A kind that has no name reads as the text
/// "unknown".
namespace Tarnis::LnExtensions {

std::string UpgradeTitle(const ILocalizationService& localization, Borea::UpgradeType type);
std::string ActivityTitle(const ILocalizationService& localization, Borea::ActivityType type);
std::string ToolTitle(const ILocalizationService& localization, Borea::ToolType type);
/// The tool's name as the sentence of that key goes on with it ("Potrzebujesz" + "łopaty").
std::string ToolTitleIn(const ILocalizationService& localization, std::string_view sentenceKey, Borea::ToolType type);

/// The text with the value in place of {0}. A value that ends with an abbreviation's full stop ("5 хв.") takes the
/// place of the full stop that ends the sentence after it, so that no sentence ends with two.
std::string FillSentence(std::string_view text, std::string_view value);

}  // namespace Tarnis::LnExtensions
