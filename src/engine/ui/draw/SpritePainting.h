#pragma once

#include "engine/ui/draw/Painter.h"

namespace Engine {

/// How a sprite is laid over a rectangle. One with a border is sliced; any other is stretched.
struct SpriteLook {
    Color Tint;
    Gradient Shading;
    SpriteTone Tone = SpriteTone::Colored;
    Blend Blending = Blend::Over;
    /// Multiplies the size of the border.
    float BorderScale = 1;
    /// Leaves out the middle of a sliced sprite.
    bool Hollow = false;
};

/// Paints a plain rectangle when there is no sprite.
void PaintSprite(Painter& painter, const Sprite& sprite, const Rect& area, const SpriteLook& look);

/// The largest centred part of the area that has the proportions of `size`.
Rect FitInside(const Rect& area, Vector2 size);

}  // namespace Engine
