/*
 * Turns laid-out glyphs into coloured patches in canvas units. `BuildTextPatches` moves a pen
 * along each line and hands its glyphs to a builder, which looks up their drawings in the atlas
 * and sorts them into three layers. `Finish` joins the layers as outlines with shadows, then
 * bodies, then strikes. Glyphs are placed in pixels, by multiplying by the density, and their
 * patches are divided back into canvas units.
 */
#include "engine/ui/text/TextPatches.h"

namespace Engine {
namespace {

/// Above this size in pixels, uneven gaps of half a pixel cannot be seen and one drawing of a glyph is enough.
constexpr float FinePlacementLimit = 28;
/// Fractions of the font size.
constexpr float CapHeight = 0.72f, StrikeHeight = 0.33f, StrikeThickness = 0.09f;

/// Collects the three layers of a text, so that no outline covers a neighbouring glyph.
class PatchBuilder {
public:
    PatchBuilder(const TextLook& look, Atlas& atlas, float density, float scale)
        : _look(look), _atlas(atlas), _density(density), _scale(scale) {}

    void Add(const ShapedGlyph& glyph, Vector2 pen, const Rect& capitals) {
        const float size = glyph.Character.Size * _scale;
        const Vector2 origin = (pen + glyph.Offset * _scale) * _density;
        // Small glyphs keep a fraction of a pixel across, as one of `Steps` separate drawings;
        // larger ones snap to the nearest pixel and share one drawing. If `Steps` were 4, an
        // origin at 10.6 would give whole pixel 10 and drawing 2.
        const bool fine = size * _density < FinePlacementLimit;
        const Vector2 whole{fine ? std::floor(origin.X) : std::round(origin.X), std::round(origin.Y)};
        // The size is rounded to half a pixel, so close sizes share a drawing: 20.3 pixels doubles
        // to 40.6, rounds to 41 and is stored as 20.5 pixels' worth of steps.
        GlyphKey key{glyph.Face, glyph.Index, RoundToInt(size * _density * 2) * GlyphKey::Steps / 2, 0,
                     fine ? FloorToInt((origin.X - whole.X) * GlyphKey::Steps) : 0};

        Patch body = Place(key, whole);
        body.Colors = glyph.Character.Tint ? Solid(*glyph.Character.Tint) : Inked(capitals, body.Area);
        _front.push_back(body);
        if (_look.Outline > 0 || _look.Shadow > 0) {
            // With a shadow but no outline this stays 0, so the shadow is a copy of the bare
            // glyph.
            key.Outline = RoundToInt(_look.Outline * _scale * _density * GlyphKey::Steps);
            AddOutline(Place(key, whole));
        }
        if (_look.Struck || glyph.Character.Struck) AddStrike(pen, glyph.Advance * _scale, size);
    }

    std::vector<Patch> Finish() && {
        _back.insert(_back.end(), _front.begin(), _front.end());
        _back.insert(_back.end(), _strikes.begin(), _strikes.end());
        return std::move(_back);
    }

private:
    Patch Place(const GlyphKey& key, Vector2 pixel) const {
        const AtlasGlyph& drawn = _atlas.Find(key);
        return {Rect::Between((pixel + drawn.Box.Min()) / _density, (pixel + drawn.Box.Max()) / _density),
                drawn.Region};
    }

    Gradient Inked(const Rect& capitals, const Rect& area) const {
        // The gradient spans the capitals of the whole line and is sampled over this glyph's area,
        // so shading runs on across neighbouring glyphs.
        const Gradient shading = GradientOver(_look.Shading, capitals, area);
        const Color ink = _look.Ink;
        return {shading.TopLeft * ink, shading.TopRight * ink, shading.BottomLeft * ink, shading.BottomRight * ink};
    }

    void AddOutline(Patch outline) {
        outline.Colors = Solid(_look.OutlineColor);
        if (_look.Outline > 0) _back.push_back(outline);
        if (_look.Shadow <= 0) return;
        // Whole pixels keep the shadow as sharp as the glyph, and at least one keeps it visible:
        // 0.3 pixels becomes 1, 2.6 becomes 3.
        outline.Area.Y -= std::max(std::round(_look.Shadow * _scale * _density), 1.f) / _density;
        _back.push_back(outline);
    }

    void AddStrike(Vector2 pen, float width, float size) {
        const float thickness = std::max(size * StrikeThickness, 1 / _density);
        const Rect bar{pen.X, pen.Y + size * StrikeHeight - thickness / 2, width, thickness};
        _strikes.push_back({bar, _atlas.White(), Solid(_look.StrikeColor)});
    }

    const TextLook& _look;
    Atlas& _atlas;
    float _density;
    float _scale;
    std::vector<Patch> _back, _front, _strikes;
};

}  // namespace

Vector2 LineStart(const TextBlock& block, const TextLine& line, const Rect& box, Alignment alignment) {
    // Negative when the text is larger than the box, which then overflows according to the
    // alignment.
    const Vector2 slack = box.Size() - Vector2{line.Width, block.Size.Y};
    // Y points up but `Baseline` counts down from the top, hence the subtraction: in a block 100
    // high, a baseline of 30 lies 70 above the block's foot.
    return box.Min() + slack * PointOf(alignment) + Vector2{0, block.Size.Y - line.Baseline};
}

std::vector<Patch> BuildTextPatches(const TextLayout& layout, const TextBlock& block, const Rect& box,
                                    Alignment alignment, const TextLook& look, Atlas& atlas, float density) {
    PatchBuilder builder{look, atlas, density, block.Scale};
    for (const TextLine& line : block.Lines) {
        const Vector2 start = LineStart(block, line, box, alignment);
        Vector2 pen = start;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const ShapedGlyph& glyph = layout.Glyphs()[i];
            builder.Add(glyph, pen, {start.X, start.Y, line.Width, glyph.Character.Size * block.Scale * CapHeight});
            pen.X += glyph.Advance * block.Scale;
        }
    }
    return std::move(builder).Finish();
}

}  // namespace Engine
