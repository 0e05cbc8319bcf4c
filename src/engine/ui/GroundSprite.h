#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/IAnimatable.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// An unlit picture that lies in its object's x and z, with its top towards +z: a delivery spot, a ring, a glow.
class GroundSprite : public Renderer, public IAnimatable {
public:
    void Describe(Fields& field) override;

    /// Without a sprite it shows its built-in shape.
    void SetSprite(Sprite sprite);
    Base::Color Color() const { return _color; }
    void SetColor(Base::Color color) { _color = color; }
    /// In metres, before the object's scale.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    /// "r", "g", "b" and "alpha".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    QuadShape _shape = QuadShape::Disc;
    Base::Color _color;
    Vector2 _size{1, 1};
    float _additive = 0;
    /// Keeps it clear of the ground. Of two that overlap, the higher is on top.
    float _lift = 0.03f;
};

}  // namespace Engine
