/*
 * Passes text to and from the desktop's clipboard through SDL; a failed copy is logged and
 * reported as false.
 */
#include "engine/desktop/SystemClipboard.h"

#include <SDL.h>

#include "base/Runtime.h"

namespace Engine {

std::string SystemClipboard::Text() const {
    // SDL hands over memory that the caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text{SDL_GetClipboardText(), SDL_free};
    return text ? text.get() : "";
}

bool SystemClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Base::Console::Warning(fmt::format("cannot copy to the clipboard: {}", SDL_GetError()));
    return false;
}

}  // namespace Engine
