#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Fades its object and everything below it, or keeps them from answering. What is invisible catches no pointer.
class CanvasGroup final : public Widget, public IAnimatable {
public:
    void Describe(Fields& field) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, the pointer goes through to whatever lies behind.
    bool Blocks() const { return _blocks; }
    void SetBlocks(bool blocks) { _blocks = blocks; }

    void Influence(WidgetContext& context) const override;
    /// "alpha".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocks = true;
};

}  // namespace Engine
