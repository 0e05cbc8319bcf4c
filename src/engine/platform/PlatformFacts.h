#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace Engine {

enum class PlatformKind { Android, Apple, Other };

/// What the game may know of where it runs: `Instance<PlatformFacts>()`. The defaults describe a good phone.
struct PlatformFacts {
    /// The application's own version.
    std::string Version;
    /// The desktop presents itself as the main target, and never as an editor.
    PlatformKind Kind = PlatformKind::Android;
    bool IsEditor = false;
    /// An ISO 639-1 code: "en", "de", "ja".
    std::string SystemLanguage = "en";
    int ProcessorCount = 8;
    int MemoryMegabytes = 8192;
    /// The starts on this device, this one included.
    std::int64_t SessionCount = 1;

    std::filesystem::path DataFolder;
    /// For files that may be lost at any time. On the desktop it lies in the data folder, as all that the game writes.
    std::filesystem::path CacheFolder;
    /// Web requests reach it as `FileUrlOf(AssetFolder)`.
    std::filesystem::path AssetFolder = Files::AssetFolder();
};

}  // namespace Engine
