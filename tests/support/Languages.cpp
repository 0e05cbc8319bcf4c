/*
 * Sets the device's language on a copy of the options, so the caller's own stay as they were.
 */
#include "support/Languages.h"

namespace Borea {

GameOptions InLanguage(const std::string& language, GameOptions options) {
    options.Facts.SystemLanguage = language;
    return options;
}

}  // namespace Borea
