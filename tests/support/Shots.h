#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Bitmap.h"

namespace Borea {

class Game;

/// The folder that BOREA_SHOTS (or BOREA_SHOT, the same) names for keeping pictures to look at, if either is set.
std::optional<std::filesystem::path> ShotFolder();

/// Keeps the picture in the shot folder under this name (".png" is added when the name has no extension); does
/// nothing when no folder is set. The folder is made when missing.
void KeepShot(const Engine::Bitmap& picture, const std::string& name);

/// Keeps the game's screen in the shot folder under this name, when one is set.
void KeepShot(Game& game, const std::string& name);

}  // namespace Borea
