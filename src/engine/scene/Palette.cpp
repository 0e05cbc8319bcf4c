/*
 * Looks colours up by name or reads them from hex digits. Palette entries must be hex themselves,
 * so one name cannot refer to another.
 */
#include "engine/scene/Palette.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Engine {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    // Parsing must reach the end, so a stray character after valid digits is refused.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // With nine characters the last two digits are alpha: "#33669980" gives the colour 336699 and
    // 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

}  // namespace

Palette::Palette() {
    // Without the asset the palette is simply empty.
    const Json colors = ParseJson(App().Assets().Read("palette.json").value_or("{}"), JsonComments::Allowed);
    for (const auto& [name, value] : colors.items()) {
        const auto color = value.is_string() ? ParseHex(value.get<std::string>()) : std::nullopt;
        if (!color) throw ContentError("palette.json: " + name + " is not a colour");
        _colors[name] = *color;
    }
}

std::optional<Color> Palette::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text);
    const auto& colors = App().Instance<Palette>()._colors;
    const auto found = colors.find(text);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Engine
