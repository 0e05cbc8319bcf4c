/*
 * Draws a flat quad in the x and z of its object, with a sprite's pixels or a built-in shape.
 * Submit turns the fields into one Quad, and the bounds follow from the size and the lift.
 */
#include "engine/ui/GroundSprite.h"

#include "engine/render/ColorProperty.h"
#include "engine/scene/Fields.h"

namespace Engine {

void GroundSprite::Describe(Fields& field) {
    std::string sprite;
    field("sprite", sprite);
    field("shape", _shape);
    field("color", _color);
    field("size", _size);
    field("additive", _additive);
    field("lift", _lift);
    // An absent or empty name leaves the present sprite as it is.
    if (!sprite.empty()) SetSprite(Sprite::Load(sprite));
}

void GroundSprite::SetSprite(Sprite sprite) {
    _sprite = sprite ? std::make_shared<Sprite>(std::move(sprite)) : nullptr;
}

void GroundSprite::SetSize(Vector2 size) {
    _size = size;
    InvalidateBounds();
}

Bounds GroundSprite::WorldBounds() const {
    return Bounds::Around(Vector3::Up * _lift, {_size.X, 0, _size.Y}).Transformed(Owner().LocalToWorld());
}

void GroundSprite::Submit(DrawList& list) const {
    const auto corner = [&](float x, float z) {
        return Owner().TransformPoint({x * _size.X / 2, 0, z * _size.Y / 2}) + Owner().Up() * _lift;
    };
    // Corners lie half the size from the middle: a size of {2, 4} puts the last at x 1, z -2
    // before the transform. Picture points at the pixels but shares ownership of the whole sprite,
    // so they outlive a SetSprite while the quad exists.
    list.Add(Quad{.Corners = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)},
                  .Color = _color,
                  .Shape = _shape,
                  .Additive = _additive,
                  .Picture = _sprite ? std::shared_ptr<const Bitmap>(_sprite, &_sprite->Pixels()) : nullptr,
                  .IsMark = true});
}

AnimatedProperty GroundSprite::FindAnimatedProperty(std::string_view name) {
    return ColorProperty(_color, name);
}

}  // namespace Engine
