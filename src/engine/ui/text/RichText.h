#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextStyle.h"

namespace Engine {

struct StyledCharacter {
    char32_t CodePoint = 0;
    float Size = 0;
    /// Replaces the text's own colour.
    std::optional<Color> Tint;
    bool Bold = false;
    bool Struck = false;
};

/// Reads `<b>`, `<s>`, `<size=36>`, `<size=80%>` and `<color=#RRGGBB>` or a colour's name. Each kind of tag nests by
/// itself, so the order of closing tags does not matter. Any other tag stays in the text, and malformed UTF-8 becomes
/// the replacement character.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Engine
