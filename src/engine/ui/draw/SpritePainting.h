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

/// How large a sliced sprite's border is drawn over the area, beside its own size, at that `SpriteLook::BorderScale`.
/// The border shrinks evenly when the area is too small for it, so that round corners stay round. A sprite with a
/// border along one axis only keeps its ends in proportion to the other.
float BorderScaleFor(const Sprite& sprite, const Rect& area, float scale);

/// The largest centred part of the area that has the proportions of `size`.
Rect FitInside(const Rect& area, Vector2 size);

}  // namespace Engine
