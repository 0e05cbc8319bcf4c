/*
 * Saves pictures as PNG files under a folder taken from the environment; the folder is looked up
 * anew on every call.
 */
#include "support/Shots.h"

#include <cstdlib>

#include "support/Game.h"

namespace Borea {

std::optional<std::filesystem::path> ShotFolder() {
    for (const char* variable : {"BOREA_SHOTS", "BOREA_SHOT"}) {
        const char* folder = std::getenv(variable);
        // A variable set to an empty text counts as unset.
        if (folder && *folder) return std::filesystem::path(folder);
    }
    return std::nullopt;
}

void KeepShot(const Engine::Bitmap& picture, const std::string& name) {
    const std::optional<std::filesystem::path> folder = ShotFolder();
    if (!folder) return;
    std::filesystem::path file = *folder / name;
    if (!file.has_extension()) file += ".png";
    std::filesystem::create_directories(file.parent_path());
    picture.WritePng(file);
}

void KeepShot(Game& game, const std::string& name) {
    // Without a folder, no screenshot is taken at all.
    if (ShotFolder()) KeepShot(game.Screenshot(), name);
}

}  // namespace Borea
