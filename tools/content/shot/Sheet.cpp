/*
 * Lays pictures out on one sheet as a grid of equal cells, as wide and as high as the largest
 * picture needs. Under each picture goes a strip with its label, whose letters stb_easy_font gives
 * as rectangles that are pasted one by one.
 */
#include "content/shot/Sheet.h"

#include <stb/stb_easy_font.h>

#include "base/Math.h"

namespace Tools {
namespace {

using Engine::Bitmap;
using Engine::Pixel;

constexpr Pixel Paper{36, 42, 58, 255};
constexpr Pixel Ink{240, 236, 224, 255};
constexpr int Gap = 4;
constexpr int LabelHeight = 24;

Bitmap Label(std::string text, int width) {
    struct Corner {
        float X, Y, Z;
        uint32_t Color;
    };
    const int scale = stb_easy_font_width(text.data()) * 2 <= width ? 2 : 1;
    // The font writes four vertices of 16 bytes for each rectangle, a layout that Corner has to
    // match. It returns how many rectangles it wrote, and the second resize drops the rest.
    std::vector<std::array<Corner, 4>> strokes(text.size() * 16);
    const auto bytes = static_cast<int>(std::span(strokes).size_bytes());
    strokes.resize(stb_easy_font_print(1, 2, text.data(), nullptr, strokes.data(), bytes));

    Bitmap label(width, LabelHeight, Paper);
    const auto pixels = [scale](float length) { return static_cast<int>(length) * scale; };
    for (const auto& stroke : strokes) {
        // Corners 0 and 2 lie opposite each other, so their difference is the size of the
        // rectangle.
        label.Paste({pixels(stroke[2].X - stroke[0].X), pixels(stroke[2].Y - stroke[0].Y), Ink}, pixels(stroke[0].X),
                    pixels(stroke[0].Y));
    }
    return label;
}

}  // namespace

Bitmap ComposeSheet(const std::vector<Shot>& shots, int columns) {
    int width = 0;
    int height = 0;
    for (const Shot& shot : shots) {
        width = std::max(width, shot.Picture.Width() + Gap);
        height = std::max(height, shot.Picture.Height() + LabelHeight + Gap);
    }
    const int count = static_cast<int>(shots.size());
    // Needs at least one shot, because it divides by the width. Six cells of 484 x 508 give the
    // root of 8.8, about 2.97, so 3 columns and 2 rows.
    if (columns <= 0) columns = Base::CeilToInt(std::sqrt(1.4 * count * height / width));
    columns = std::min(columns, count);

    // Rows are rounded up: 7 pictures in 3 columns take 3. Each cell includes one gap, and the
    // extra one closes the far edge.
    Bitmap sheet(columns * width + Gap, (count + columns - 1) / columns * height + Gap, Paper);
    for (int i = 0; i < count; ++i) {
        const int left = Gap + i % columns * width;
        const int top = Gap + i / columns * height;
        sheet.Paste(shots[i].Picture, left, top);
        sheet.Paste(Label(shots[i].Label, width - Gap), left, top + shots[i].Picture.Height());
    }
    return sheet;
}

}  // namespace Tools
