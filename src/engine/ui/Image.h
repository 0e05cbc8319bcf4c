#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

struct SpriteLook;

/// The way in which an image grows as it fills. The round ones start at the top.
BOREA_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite, or without one a plain rectangle. A sprite with a border is sliced; any other keeps its proportions
/// unless it is told to stretch.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    void Describe(Fields& field) override;

    const Engine::Sprite& Sprite() const { return _sprite; }
    /// An image whose sprite is taken away shows nothing, rather than a plain rectangle.
    void SetSprite(Engine::Sprite sprite);

    /// How much of it is shown, from 0 to 1.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = fill > 0 ? Clamp01(fill) : 0; }

    void SetGrey(bool grey) { _grey = grey; }
    /// How large a sliced sprite's edges are drawn, beside their own size.
    float BorderScale() const { return _borderScale; }

    void Paint(Painter& painter) override;
    /// Paints its shape in white light, for a shine.
    void PaintHighlight(Painter& painter, Base::Color light) const;
    /// "fill" too.
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

private:
    SpriteLook Look() const;
    void PaintFilled(Painter& painter, const SpriteLook& look) const;
    void PaintBar(Painter& painter, Rect area, const SpriteLook& look) const;
    void PaintSector(Painter& painter, const Rect& area, const SpriteLook& look) const;

    Engine::Sprite _sprite;
    float _fill = 1;
    FillDirection _fillDirection = FillDirection::Right;
    float _borderScale = 1;
    bool _stretch = false;
    bool _hollow = false;
    bool _grey = false;
    bool _additive = false;
    bool _emptied = false;
};

}  // namespace Engine
