/*
 * Paints a sprite or a plain rectangle, whole or partly filled. Paint and PaintHighlight differ
 * only in the look they pass to PaintFilled, which settles the area and then picks the whole
 * picture, a bar or a sector. Partial fills paint the same sprite under cuts, so the picture is
 * cropped rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/InterfaceFields.h"
#include "engine/ui/draw/SpritePainting.h"

namespace Engine {

void Image::Describe(Fields& field) {
    Graphic::Describe(field);
    field.Optional("sprite", _sprite);
    field("fill", _fill);
    field("fillDirection", _fillDirection);
    field("borderScale", _borderScale);
    field("stretch", _stretch);
    field("hollow", _hollow);
    field("grey", _grey);
    field("additive", _additive);
}

void Image::SetSprite(Engine::Sprite sprite) {
    // Has to be read before the move. An image that never had a sprite keeps this false and paints
    // a plain rectangle.
    _emptied = !sprite;
    _sprite = std::move(sprite);
}

void Image::Paint(Painter& painter) {
    PaintFilled(painter, Look());
}

void Image::PaintHighlight(Painter& painter, Base::Color light) const {
    // The light fades with the image: alpha 0.5 on both gives 0.25. Sharing PaintFilled keeps the
    // shine within the filled part.
    PaintFilled(painter,
                {light.WithAlpha(light.A * Alpha()), {}, SpriteTone::Silhouette, Blend::Add, _borderScale, _hollow});
}

AnimatedProperty Image::FindAnimatedProperty(std::string_view name) {
    // Writes the field without SetFill's clamping; PaintFilled copes, as it paints nothing at 0 or
    // below and the whole at 1 or above.
    return name == "fill" ? AnimatedProperty::Of(_fill) : Graphic::FindAnimatedProperty(name);
}

SpriteLook Image::Look() const {
    return {
        Color(),      Gradient(), _grey ? SpriteTone::Grey : SpriteTone::Colored, _additive ? Blend::Add : Blend::Over,
        _borderScale, _hollow};
}

void Image::PaintFilled(Painter& painter, const SpriteLook& look) const {
    Rect area = Rectangle().LocalRect();
    if (_emptied || _fill <= 0 || look.Tint.A <= 0 || painter.IsCutAway(area)) return;
    // A sliced sprite takes the whole area, since its border is there to absorb a change of
    // proportions.
    if (_sprite && !_stretch && _sprite.Border() == Insets{}) area = FitInside(area, _sprite.Size());

    // The comparisons here and in PaintBar rest on the order of FillDirection: the horizontal
    // ones, the vertical ones, then the round ones.
    if (_fill >= 1) {
        PaintSprite(painter, _sprite, area, look);
    } else if (_fillDirection >= FillDirection::Clockwise) {
        PaintSector(painter, area, look);
    } else {
        PaintBar(painter, area, look);
    }
}

void Image::PaintBar(Painter& painter, Rect area, const SpriteLook& look) const {
    const LayoutAxis axis = _fillDirection <= FillDirection::Left ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    const bool rising = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Up;
    const Vector2 start = rising ? area.Min() : area.Max();
    Vector2 forward;
    Along(forward, axis) = rising ? 1 : -1;
    const float whole = Along(area.Size(), axis);

    const Painter::CutScope scope{painter};
    // A cut keeps the side that its direction points to, here back towards the start.
    painter.Cut(start + forward * (whole * _fill), -forward);
    if (_sprite && Along(_sprite.Border().Total(), axis) > 0) {
        // A sliced bar keeps its round end for as long as there is room for it.
        const float length = std::max(whole * _fill, std::min(area.Width, area.Height));
        // With a bar 100 long and 20 high at fill 0.1, the sprite is laid out 20 long and the cut
        // at 10 crops it. At fill 0.5 it is laid out 50 long, and its end meets the cut.
        const Vector2 unused = forward * (whole - length);
        area = rising ? Rect::Between(area.Min(), area.Max() - unused) : Rect::Between(area.Min() - unused, area.Max());
    }
    PaintSprite(painter, _sprite, area, look);
}

void Image::PaintSector(Painter& painter, const Rect& area, const SpriteLook& look) const {
    const float side = _fillDirection == FillDirection::Clockwise ? 1 : -1;
    // The direction in which the sweep moves after so many turns from the top. Clockwise, 0 gives
    // right and 0.25 gives down.
    const auto onwardAt = [side](float turns) {
        return Vector2{side * std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi)};
    };
    // Two cuts make at most half a turn.
    for (const float from : {0.f, 0.5f}) {
        if (from >= _fill) break;
        // Each half needs a scope of its own, as the cuts of both together would leave nothing. At
        // fill 0.75 clockwise, the first pass paints the right half and the second the lower left
        // quarter.
        const Painter::CutScope scope{painter};
        painter.Cut(area.Center(), onwardAt(from));
        if (_fill < from + 0.5f) painter.Cut(area.Center(), -onwardAt(_fill));
        PaintSprite(painter, _sprite, area, look);
    }
}

}  // namespace Engine
