#pragma once

#include <string>

#include "framework/localization/ILocalizationService.h"
#include "model/activities/ActivityType.h"
#include "model/character/Tool.h"

/// The localised names of kinds. One that has no name reads as the text "unknown".
namespace Borea::LnExtensions {

std::string UpgradeTitle(const ILocalizationService& localization, UpgradeType type);
std::string ActivityTitle(const ILocalizationService& localization, ActivityType type);
std::string ToolTitle(const ILocalizationService& localization, ToolType type);

}  // namespace Borea::LnExtensions
