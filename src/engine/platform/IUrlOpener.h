#pragma once

#include <string>

namespace Engine {

/// Shows a page in the player's browser: `Instance<IUrlOpener>()`.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Returns within a second, with whether the system took the address: false for one that is no web or mail
    /// address, or when nothing can open it. A failure is a warning in the console too.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Engine
