#include "framework/localization/LnExtensions.h"

#include <algorithm>
#include <initializer_list>

namespace Borea::LnExtensions {
namespace {

/// A kind's key is its name in lower case.
template <class Kind>
std::string TitleOf(const ILocalizationService& localization, Kind kind, std::initializer_list<Kind> named) {
    const bool isNamed = std::ranges::find(named, kind) != named.end();
    return localization.GetString(isNamed ? NameOf(kind, Spelling::Lower) : "unknown");
}

}  // namespace

std::string UpgradeTitle(const ILocalizationService& localization, UpgradeType type) {
    using Kind = UpgradeType;
    return TitleOf(localization, type, {Kind::Pickaxe, Kind::Bow, Kind::Bonfire, Kind::Dormitory});
}

std::string ActivityTitle(const ILocalizationService& localization, ActivityType type) {
    using Kind = ActivityType;
    return TitleOf(localization, type, {Kind::Pickaxe, Kind::Bow, Kind::Bonfire, Kind::Dormitory});
}

std::string ToolTitle(const ILocalizationService& localization, ToolType type) {
    using Kind = ToolType;
    return TitleOf(localization, type,
                   {Kind::Shovel, Kind::Pickaxe, Kind::Bow, Kind::Sickle, Kind::Lamp, Kind::DigShovel});
}

}  // namespace Borea::LnExtensions
