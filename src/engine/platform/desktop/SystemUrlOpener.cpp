/*
 * Checks an address's scheme before SDL passes it to the desktop, and reports a failure as a
 * console warning and a false result.
 */
#include "engine/platform/desktop/SystemUrlOpener.h"

#include <SDL.h>

#include "base/Runtime.h"
#include "base/Text.h"

namespace Engine {

bool SystemUrlOpener::Open(const std::string& url) {
    constexpr std::array<std::string_view, 3> Schemes{"https://", "http://", "mailto:"};
    if (std::ranges::none_of(Schemes, [&](auto scheme) { return Base::StartsWithIgnoreCase(url, scheme); })) {
        Base::Console::Warning(fmt::format("cannot open {}: not a web or mail address", url));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Base::Console::Warning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace Engine
