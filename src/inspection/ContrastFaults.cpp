#include "inspection/ContrastFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/RichText.h"

namespace Engine {
namespace {

using namespace ScreenGeometry;

/// What the text must keep against nine tenths of what lies behind it: a speck of bright snow may come closer.
constexpr float ReadShare = 0.9f;
/// Pixels around the letters' box that the eye reads them against too.
constexpr int Around = 2;
/// Units, as drawn, from which an outline is what the letters are read against.
constexpr float ReadOutline = 2;

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float LuminanceOf(Color color) {
    return 0.2126f * Linear(color.R) + 0.7152f * Linear(color.G) + 0.0722f * Linear(color.B);
}

Color ColorOf(Pixel pixel) {
    return {pixel.R / 255.f, pixel.G / 255.f, pixel.B / 255.f, 1};
}

struct Looked {
    const Text* Text;
    Rect Box;
    float Opacity;
};

/// Every colour that its letters are drawn in: its own or its tags', by each corner of its gradient.
std::vector<Color> InksOf(const Text& text) {
    std::vector<Color> bases{text.Color()};
    for (const StyledCharacter& character : ParseRichText(text.Value(), text.Style())) {
        if (character.Tint && std::ranges::find(bases, *character.Tint) == bases.end())
            bases.push_back(*character.Tint);
    }
    const Gradient& shading = text.Gradient();
    std::vector<Color> inks;
    for (const Color base : bases) {
        for (const Color corner : {shading.TopLeft, shading.TopRight, shading.BottomLeft, shading.BottomRight}) {
            const Color ink = base * corner;
            if (std::ranges::find(inks, ink) == inks.end()) inks.push_back(ink);
        }
    }
    return inks;
}

/// The pixels of the picture under and around the box, which has y up.
std::vector<Color> PixelsAround(const Bitmap& picture, const Rect& box) {
    const int height = picture.Height();
    const int left = std::max(0, static_cast<int>(std::floor(box.X)) - Around);
    const int right = std::min(picture.Width(), static_cast<int>(std::ceil(box.Max().X)) + Around);
    const int bottom = std::max(0, static_cast<int>(std::floor(box.Y)) - Around);
    const int top = std::min(height, static_cast<int>(std::ceil(box.Max().Y)) + Around);
    std::vector<Color> pixels;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) pixels.push_back(ColorOf(picture.At(x, height - 1 - y)));
    }
    return pixels;
}

/// The contrast that the ink keeps against the share of the pixels behind it that read worst, drawn at that opacity.
float ContrastAgainst(Color ink, float opacity, const std::vector<Color>& behind) {
    std::vector<float> contrasts;
    contrasts.reserve(behind.size());
    for (const Color pixel : behind) {
        const Color drawn = ink * opacity + pixel * (1 - opacity);
        contrasts.push_back(ContrastOf(drawn, pixel));
    }
    const auto worst = contrasts.begin() + static_cast<std::ptrdiff_t>((1 - ReadShare) * contrasts.size());
    std::nth_element(contrasts.begin(), worst, contrasts.end());
    return *worst;
}

/// Whether the box reaches into the band along a mask's side in which what it shows fades out.
bool InSoftEdge(const ShownWidget& shown, const CanvasView& view, const Rect& box) {
    for (const auto* masks = shown.Context.Masks.get(); masks; masks = masks->Outer.get()) {
        const Mask& mask = *masks->Innermost;
        const Vector2 soft = mask.Softness();
        if (soft.X <= 0 && soft.Y <= 0) continue;
        const Rect window = mask.Window();
        const Rect clear = Rect::Between(window.Min() + soft, window.Max() - soft);
        const std::optional<Rect> seen = Project(view, mask.Owner(), clear);
        if (seen && !Contains(*seen, box, 1)) return true;
    }
    return false;
}

std::string HexOf(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color.R), channel(color.G), channel(color.B));
}

}  // namespace

float ContrastOf(Color a, Color b) {
    const float lighter = std::max(LuminanceOf(a), LuminanceOf(b)), darker = std::min(LuminanceOf(a), LuminanceOf(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

float LeastContrastFor(const Text& text) {
    const float size = text.DrawnSize();
    const bool bold = text.Style().Face != Typeface::Light;
    return size >= 64 || (bold && size >= 48) ? 3.f : 4.5f;
}

std::vector<std::string> FindContrastFaults(const std::function<Bitmap()>& draw, const LayoutScope& scope) {
    CanvasSystem::Current().Refresh();
    std::vector<Looked> looked;
    std::vector<std::pair<Text*, float>> hidden;
    for (const CanvasSpace space : EnumValues<CanvasSpace>()) {
        const CanvasView view{space};
        for (const ShownWidget& shown : CanvasSystem::Current().Shown(space)) {
            auto* text = dynamic_cast<Text*>(shown.Widget);
            if (!text || text->Value().empty()) continue;
            hidden.emplace_back(text, text->Alpha());
            if (!IsSeen(shown) || shown.Context.Grey || (scope.Includes && !scope.Includes(text->Owner()))) continue;
            const std::optional<Rect> box = ShownRect(shown, view, text->InkRect());
            // A text that a list has scrolled partly out of sight is read once it is scrolled to; what its last rows
            // of pixels lie on says nothing of that.
            const std::optional<Rect> whole = Project(view, text->Owner(), text->InkRect());
            if (!whole || !box || box->Width < whole->Width - 1 || box->Height < whole->Height - 1) continue;
            if (InSoftEdge(shown, view, *whole)) continue;
            if (box->Width >= 1 && box->Height >= 1)
                looked.push_back({text, *box, text->Alpha() * shown.Context.Opacity});
        }
    }
    // What lies behind the letters is drawn without any of them.
    for (const auto& [text, alpha] : hidden) text->SetAlpha(0);
    Bitmap behind;
    try {
        behind = draw();
    } catch (...) {
        for (const auto& [text, alpha] : hidden) text->SetAlpha(alpha);
        throw;
    }
    for (const auto& [text, alpha] : hidden) text->SetAlpha(alpha);

    std::vector<std::string> faults;
    for (const Looked& one : looked) {
        const std::vector<Color> pixels = PixelsAround(behind, one.Box);
        if (pixels.empty()) continue;
        const Text& text = *one.Text;
        const float least = LeastContrastFor(text);
        const bool outlined = text.Outline() * text.DrawnSize() / text.FontSize() >= ReadOutline;
        for (const Color ink : InksOf(text)) {
            float contrast = ContrastAgainst(ink, one.Opacity, pixels);
            if (outlined) contrast = std::max(contrast, ContrastOf(ink, text.OutlineColor()));
            if (contrast >= least) continue;
            // Cut, not rounded, so that what falls just short never reads as what it needs.
            faults.push_back(
                fmt::format("{} \"{}\" in {} keeps {:.2f}:1 of the {:.1f}:1 it needs against what lies "
                            "behind it",
                            text.Owner().Path(), text.Shown(), HexOf(ink), std::floor(contrast * 100) / 100, least));
            break;
        }
    }
    return faults;
}

}  // namespace Engine
