#pragma once

#include <string>
#include <string_view>

namespace Borea {

/// What the command line tells the game.
struct LaunchOptions {
    /// Where the remote configuration is fetched from; empty for the built-in address.
    std::string ParamsUrl;
};

std::string_view GameVersion();

/// Starts the game in the running application, whose host has provided the platform.
void StartGame(const LaunchOptions& options);

}  // namespace Borea
