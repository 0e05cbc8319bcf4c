#pragma once

#include <array>
#include <string>

#include "support/Game.h"
#include "support/Shots.h"

namespace Borea {

/// The languages the game speaks, by the codes that a device gives (the game's files name some of them otherwise),
/// for `testing::ValuesIn`.
constexpr std::array<const char*, 10> SpokenLanguages{"en", "ru", "fr", "de", "pt", "es", "it", "ja", "uk", "pl"};

/// A game that starts on a device set to that language.
GameOptions InLanguage(const std::string& language, GameOptions options = {});

}  // namespace Borea
