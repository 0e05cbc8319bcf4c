#pragma once

#include <vector>

#include "engine/ui/draw/Patch.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// How laid-out glyphs are painted. Lengths are canvas units at the text's full size.
struct TextLook {
    Color Ink;
    /// Multiplies the ink, over the height of each line.
    Gradient Shading;
    float Outline = 0;
    Color OutlineColor;
    /// How far a second copy of the outline lies below the text.
    float Shadow = 0;
    bool Struck = false;
    Color StrikeColor = Color::Rgb(0xD63528);
};

/// Where the pen stands at the start of a line, on its baseline.
Vector2 LineStart(const TextBlock& block, const TextLine& line, const Rect& box, Alignment alignment);

/// The patches of a text, back to front, with its glyphs drawn for `density` pixels to the unit.
std::vector<Patch> BuildTextPatches(const TextLayout& layout, const TextBlock& block, const Rect& box,
                                    Alignment alignment, const TextLook& look, Atlas& atlas, float density);

}  // namespace Engine
