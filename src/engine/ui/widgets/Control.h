#pragma once

#include "engine/ui/input/PointerTarget.h"

namespace Engine {

struct InputEvent;

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A widget that is pressed and selected. One that is not interactable is shown grey.
class Control : public PointerTarget {
public:
    void Describe(Fields& field) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    ControlState State() const;

    /// Makes it the selected object.
    void Select();

    void Influence(WidgetContext& context) const override;
    bool Answers() const override { return _interactable; }
    bool TakesPress() const override { return true; }

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { Change(_pressed, true); }
    void OnPointerUp(const PointerEvent&) override { Change(_pressed, false); }
    void OnHover(bool inside) override { Change(_hovered, inside); }

    bool IsSelected() const { return _selected; }
    virtual void OnStateChanged() {}
    virtual void OnSelectionChanged() {}
    virtual bool TakesTyping() const { return false; }
    /// A key or typed text, while it is selected.
    virtual void OnKeyboard(const InputEvent&) {}

private:
    friend class InputRouter;

    void SetSelected(bool selected);
    void Change(bool& flag, bool value);

    bool _interactable = true;
    bool _greys = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;
};

}  // namespace Engine
