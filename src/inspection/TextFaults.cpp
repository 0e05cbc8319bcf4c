#include "inspection/TextFaults.h"

#include <fmt/format.h>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

void AddFaults(const Text& text, std::vector<std::string>& faults) {
    if (text.Overflows()) {
        const Vector2 box = text.Rectangle().Size();
        faults.push_back(
            fmt::format("{}: \"{}\" overflows {:.0f}x{:.0f}", text.Owner().Path(), text.Shown(), box.X, box.Y));
    }
    for (const char32_t character : text.MissingGlyphs()) {
        faults.push_back(
            fmt::format("{}: no font has U+{:04X}", text.Owner().Path(), static_cast<unsigned>(character)));
    }
}

}  // namespace

std::vector<std::string> FindTextFaults() {
    CanvasSystem::Current().Refresh();
    std::vector<std::string> faults;
    for (const CanvasSpace space : EnumValues<CanvasSpace>()) {
        for (const ShownWidget& shown : CanvasSystem::Current().Shown(space)) {
            if (const auto* text = dynamic_cast<const Text*>(shown.Widget)) AddFaults(*text, faults);
        }
    }
    return faults;
}

}  // namespace Engine
