/*
 * Keeps a widget's colour and gradient, and calls OnRecolored when a setter gives either a new
 * value, a change of alpha alone excepted.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/InterfaceFields.h"

namespace Engine {

void Graphic::Describe(Fields& field) {
    field("color", _color);
    field("gradient", _gradient);
    field("blocks", _blocks);
    if (field.IsReading()) Rectangle();
}

void Graphic::SetColor(Base::Color color) {
    // Both colours are compared at alpha 1, so a fade from 1 to 0.5 is stored without a call to
    // OnRecolored.
    if (std::exchange(_color, color).WithAlpha(1) != color.WithAlpha(1)) OnRecolored();
}

void Graphic::SetGradient(const Engine::Gradient& gradient) {
    if (std::exchange(_gradient, gradient) != gradient) OnRecolored();
}

AnimatedProperty Graphic::FindAnimatedProperty(std::string_view name) {
    if (name == "alpha") return AnimatedProperty::Of(_color.A);
    if (name != "r" && name != "g" && name != "b") return {};
    const auto channel = name == "r" ? &Base::Color::R : (name == "g" ? &Base::Color::G : &Base::Color::B);
    // Goes through SetColor so that OnRecolored hears of it; "alpha" is bound straight to the
    // field.
    const auto set = [=, this](float value) {
        Base::Color color = _color;
        color.*channel = value;
        SetColor(color);
    };
    return {[=, this] { return _color.*channel; }, set};
}

}  // namespace Engine
