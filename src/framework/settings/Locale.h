#pragma once

#include <string>
#include <string_view>

#include "framework/settings/ISettingsService.h"

namespace Tarnis {

/// A device names its language by ISO 639-1 ("de", "ja"), which is not always the file code ("ge", "jp").
namespace LocaleTypeExtensions {

/// The code of the language's strings file.
std::string AsString(LocaleType localeType);
/// These two throw an `OutOfRangeError` for a language that the game does not speak.
LocaleType AsLocaleType(std::string_view language);
std::string_view AsSystemLanguage(LocaleType localeType);

}  // namespace LocaleTypeExtensions

namespace Locale {

/// The device's language, or English when the game does not speak it.
LocaleType CurrentSafe();

}  // namespace Locale
}  // namespace Tarnis
