/*
 * Paints a sprite, or a plain fill when there is none, over a rectangle through `Painter`.
 * `PaintSprite` chooses the way: up to nine cells for a sprite with a border, otherwise one
 * stretched patch. Both picture paths first settle a scale, because `PictureOf` needs it to ask
 * the atlas for a picture of fitting resolution.
 */
#include "engine/ui/draw/SpritePainting.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// The four lines that cut a rectangle into three bands each way, as the points where they cross on its diagonal.
std::array<Vector2, 4> CutsOf(const Rect& rect, Vector2 low, Vector2 high) {
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

Rect CellOf(const std::array<Vector2, 4>& cuts, int column, int row) {
    return Rect::Between({cuts[column].X, cuts[row].Y}, {cuts[column + 1].X, cuts[row + 1].Y});
}

const Atlas::Picture& PictureOf(Painter& painter, const Sprite& sprite, float scale, const SpriteLook& look) {
    // The atlas is asked in pixels per texel: 50 units from 100 texels, at scale 2 and density 3,
    // give 3 * 2 * 0.5 = 3. Grey replaces only the `Colored` tone, so a look with another tone
    // keeps it.
    const float unitsPerTexel = sprite.Size().X / sprite.PixelSize().X;
    const bool greyed = painter.Current().Grey && look.Tone == SpriteTone::Colored;
    return painter.Pictures().FindPicture(sprite, painter.Current().Density * scale * unitsPerTexel,
                                          greyed ? SpriteTone::Grey : look.Tone);
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& area, const SpriteLook& look) {
    const Insets border = sprite.Border();
    const float scale = BorderScaleFor(sprite, area, look.BorderScale);
    const Atlas::Picture& picture = PictureOf(painter, sprite, scale, look);
    const Vector2 perUnit{1 / sprite.Size().X, 1 / sprite.Size().Y};
    // The border is measured twice. 20 units of a 100 unit sprite at scale 1.5 become 30 units of
    // the area but 0.2 of the picture, so corners keep their proportions however the area is
    // stretched.
    const auto onScreen = CutsOf(area, border.Low() * scale, border.High() * scale);
    const auto inSprite = CutsOf({0, 0, 1, 1}, border.Low() * perUnit, border.High() * perUnit);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (look.Hollow && row == 1 && column == 1) continue;
            const Rect cell = CellOf(onScreen, column, row);
            AtlasRegion part = picture.Region.Part(CellOf(inSprite, column, row));
            // Both tables run row by row, so row 1, column 2 reads entry 5.
            part.Ink = picture.Cells[row * 3 + column];
            part.Solid = picture.CellSolid[row * 3 + column];
            // The shading spans the whole area, so each cell takes its share of it instead of
            // starting the gradient again.
            painter.Draw({cell, part, GradientOver(look.Shading, area, cell)}, look.Tint, look.Blending);
        }
    }
}

}  // namespace

float BorderScaleFor(const Sprite& sprite, const Rect& area, float scale) {
    const Vector2 total = sprite.Border().Total();
    // An axis without a border overrides the scale passed in, and the limits must come after that.
    // A 100 by 40 sprite with 30 units left and right, over 90 by 80, gets 80 / 40 = 2, then
    // min(2, 90 / 60) = 1.5, and its ends just meet.
    if (total.Y == 0) scale = area.Height / sprite.Size().Y;
    if (total.X == 0) scale = area.Width / sprite.Size().X;
    if (total.X > 0) scale = std::min(scale, area.Width / total.X);
    if (total.Y > 0) scale = std::min(scale, area.Height / total.Y);
    return scale;
}

void PaintSprite(Painter& painter, const Sprite& sprite, const Rect& area, const SpriteLook& look) {
    if (area.Width <= 0 || area.Height <= 0) return;
    if (!sprite) return painter.Fill(area, look.Shading, look.Tint, look.Blending);
    if (sprite.Border() != Insets{}) return PaintSliced(painter, sprite, area, look);

    // The more stretched axis decides the resolution: 100 by 100 over 200 by 50 asks for scale 2.
    const float scale = std::max(area.Width / sprite.Size().X, area.Height / sprite.Size().Y);
    painter.Draw({area, PictureOf(painter, sprite, scale, look).Region, look.Shading}, look.Tint, look.Blending);
}

Rect FitInside(const Rect& area, Vector2 size) {
    // The division by 2 gives half extents: a `size` of 200 by 100 in a 100 by 100 area yields 50
    // by 25 around the centre. Neither side of `size` may be zero.
    const Vector2 half = size * (std::min(area.Width / size.X, area.Height / size.Y) / 2);
    return Rect::Between(area.Center() - half, area.Center() + half);
}

}  // namespace Engine
