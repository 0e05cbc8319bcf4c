#pragma once

#include <string>

#include "engine/ui/widgets/Control.h"

namespace Engine {

class Text;
enum class Key;

BOREA_ENUM(InputKind, Any, Integer, Password);

/// One line of typed text. Its label slides inside the label's parent to keep the caret in sight.
class InputField final : public Control {
public:
    void Describe(Fields& field) override;

    std::string Value() const;
    /// These put the caret at the end.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// Selects it for typing, with the caret at the end.
    void Activate();

    Observable<std::string> ChangeListener() const { return _changed; }
    /// Enter was pressed.
    Observable<std::string> SubmitListener() const { return _submitted; }
    Observable<> SelectListener() const { return _entered; }

    void Paint(Painter& painter) override;

private:
    void Awake() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelectionChanged() override;
    bool TakesTyping() const override { return Interactable(); }
    void OnKeyboard(const InputEvent& event) override;

    void Press(Key key);
    void Insert(std::string_view text);
    bool Accepts(char32_t character) const;
    void MoveCaret(std::size_t position);
    void ShowValue();

    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    InputKind _kind = InputKind::Any;
    int _maxLength = 4096;

    std::u32string _value;
    std::size_t _caret = 0;
    /// When the caret last moved, in real seconds: its blinking starts afresh.
    double _caretMovedAt = 0;
    Subject<std::string> _changed, _submitted;
    Subject<> _entered;
};

}  // namespace Engine
