#pragma once

#include "engine/platform/PlatformFacts.h"

namespace Engine {

/// Asks the machine for its language, processors and memory. Without a data folder, the XDG data and cache folders
/// of that name are used; with one, the cache lies inside it. Throws an `IoError` when there is no home to put them in.
PlatformFacts ReadDesktopFacts(std::string_view folderName, const std::filesystem::path& dataFolder);

}  // namespace Engine
