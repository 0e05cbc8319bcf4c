#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace Engine {

/// The game's named colours: the asset "palette.json", an object from name to "#rrggbb".
class Palette {
public:
    Palette();

    /// A name of the running application's palette, "#rrggbb" or "#rrggbbaa".
    static std::optional<Base::Color> Parse(std::string_view text);

private:
    std::map<std::string, Base::Color, std::less<>> _colors;
};

}  // namespace Engine
