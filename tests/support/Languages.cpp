#include "support/Languages.h"

#include <cstdlib>
#include <filesystem>

namespace Borea {

GameOptions InLanguage(const std::string& language, GameOptions options) {
    options.Facts.SystemLanguage = language;
    return options;
}

void KeepShot(Game& game, const std::string& name) {
    if (const char* folder = std::getenv("BOREA_SHOTS"))
        game.Screenshot().WritePng(std::filesystem::path(folder) / name);
}

}  // namespace Borea
