#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Engine {

/// One glyph of a shaped run. Lengths are fractions of the font size.
struct RunGlyph {
    unsigned Index = 0;
    /// The position in the run of the first character that the glyph stands for.
    unsigned Cluster = 0;
    float Advance = 0;
    Vector2 Offset;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int Width = 0, Height = 0;
    /// From the pen to the upper left corner, in pixels.
    int Left = 0, Top = 0;
    std::vector<std::uint8_t> Alpha;
};

/// One font file, for shaping and drawing.
class FontFace {
public:
    /// `thickening` makes every stroke heavier by that fraction of the font size.
    FontFace(const std::filesystem::path& file, float thickening);
    ~FontFace();

    bool Has(char32_t codePoint) const;
    std::vector<RunGlyph> Shape(std::u32string_view run) const;

    /// Draws a glyph grown by `outline` all round and moved right by `shift`, both in pixels.
    GlyphCoverage Rasterize(unsigned glyph, float pixelSize, float outline, float shift) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    float _thickening;
};

}  // namespace Engine
