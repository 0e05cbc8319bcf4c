#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// What images and texts share: a colour, a gradient that multiplies it, and whether they stop the pointer.
class Graphic : public Widget, public IAnimatable {
public:
    void Describe(Fields& field) override;

    Base::Color Color() const { return _color; }
    void SetColor(Base::Color color);
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    const Engine::Gradient& Gradient() const { return _gradient; }
    void SetGradient(const Engine::Gradient& gradient);

    bool CatchesPointer() const override { return _blocks; }
    void SetBlocks(bool blocks) { _blocks = blocks; }

    /// "r", "g", "b" and "alpha".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

protected:
    explicit Graphic(bool blocks) : _blocks(blocks) {}

    /// The colour, apart from its alpha, or the gradient is new.
    virtual void OnRecolored() {}

private:
    Base::Color _color;
    Engine::Gradient _gradient;
    bool _blocks;
};

}  // namespace Engine
