#pragma once

#include <string>

namespace Engine {

/// Shows a page in the player's browser: `Instance<IUrlOpener>()`.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Returns at once. A failure is a warning in the console.
    virtual void Open(const std::string& url) = 0;
};

}  // namespace Engine
