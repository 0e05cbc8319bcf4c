#pragma once

#include "engine/ui/Geometry.h"

namespace Engine {

/// Body is a bold sans, Heavy the sans of numbers and buttons, Title a slab face, Light the sans of long passages.
BOREA_ENUM(Typeface, Body, Heavy, Title, Light);

/// What decides the shapes and sizes of a text's glyphs.
struct TextStyle {
    Typeface Face = Typeface::Body;
    float Size = 40;
    /// Added to each letter's advance, as a fraction of its size. Outlined letters need some.
    float Spacing = 0;
    /// Whether tags are read rather than shown.
    bool Rich = true;
    bool Upper = false;
};

}  // namespace Engine
