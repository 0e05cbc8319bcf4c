/*
 * Edits a line of text held as UTF-32, so that the caret counts whole code points, and shows it
 * through a label. Keys and typed text change the value first; `ShowValue` then refreshes the
 * label, and `MoveCaret` measures that label to scroll the caret into sight. Selection decides
 * whether the caret is drawn, and Enter or Escape gives it up.
 */
#include "engine/ui/widgets/InputField.h"

#include "base/Text.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/input/InputRouter.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

}  // namespace

void InputField::Describe(Fields& field) {
    Control::Describe(field);
    std::string text;
    field("text", text);
    field("label", _label);
    field.Optional("placeholder", _placeholder);
    field("kind", _kind);
    field("maxLength", _maxLength);
    if (field.IsReading()) _value = DecodeUtf8(text);
}

std::string InputField::Value() const {
    return EncodeUtf8(_value);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = _value;
    SetTextWithoutNotify(text);
    // Compared after filtering, so text that ends up the same as before, once refused characters
    // are dropped, announces nothing.
    if (_value != before) _changed.OnNext(Value());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _value.clear();
    _caret = 0;
    Insert(text);
    ShowValue();
}

void InputField::Activate() {
    Select();
    MoveCaret(_value.size());
}

void InputField::Paint(Painter& painter) {
    // The caret shows for the first half of each second since it last moved, so it stays visible
    // while it is being moved.
    if (!IsSelected() || std::fmod(GameTime().UnscaledNow - _caretMovedAt, BlinkSeconds) > BlinkSeconds / 2) return;
    const Rect line = _label->Rectangle().LocalRect();
    // The label slides inside the field as it scrolls, so the caret's place goes from the label's
    // space through the world into the field's own.
    const Vector3 world = _label->Owner().TransformPoint({line.X + _label->OffsetOf(_caret), line.Center().Y, 0});
    const Vector2 middle = Owner().InverseTransformPoint(world).XY();
    const Vector2 half{CaretWidth / 2, _label->FontSize() * 0.6f};
    painter.Fill(Rect::Between(middle - half, middle + half), Solid(_label->Color()));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const float x = PointOn(_label->Owner(), event.Position).X - _label->Rectangle().LocalRect().X;
    std::size_t position = 0;
    // Steps past each character whose middle lies left of the pointer: for one spanning 10 to 20,
    // a press at 16 puts the caret after it and a press at 14 before it.
    while (position < _value.size() && (_label->OffsetOf(position) + _label->OffsetOf(position + 1)) / 2 < x)
        ++position;
    MoveCaret(position);
}

void InputField::OnSelectionChanged() {
    if (IsSelected()) _entered.OnNext();
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (!Interactable()) return;
    const std::u32string before = _value;
    event.Type == InputEvent::Kind::TextTyped ? Insert(event.Text) : Press(event.Key);
    if (_value == before) return;
    ShowValue();
    _changed.OnNext(Value());
}

void InputField::Press(Key key) {
    switch (key) {
        // Subtracts nothing at 0, where the unsigned index would wrap round to a huge value and
        // land at the end.
        case Key::Left: return MoveCaret(_caret - (_caret > 0));
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(_value.size());
        case Key::Backspace:
            if (_caret > 0) _value.erase(--_caret, 1);
            return;
        // At the end of the text this erases nothing, as `erase` accepts an index equal to the
        // size.
        case Key::Delete: _value.erase(_caret, 1); return;
        case Key::Paste:
            if (const IClipboard* clipboard = App().Find<IClipboard>()) Insert(clipboard->Text());
            return;
        // Selection is dropped before the value is announced, so a listener that selects something
        // is not undone here.
        case Key::Enter: InputRouter::Current().Select({}); return _submitted.OnNext(Value());
        case Key::Escape: return InputRouter::Current().Select({});
        default: return;
    }
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        // Each character is checked against the value as it stands, so a long paste is cut at the
        // maximum length and an integer field keeps just the fitting characters.
        if (Accepts(character)) _value.insert(_caret++, 1, character);
    }
}

bool InputField::Accepts(char32_t character) const {
    const bool control = character < U' ' || (character >= 0x7F && character < 0xA0);
    if (control || std::ssize(_value) >= _maxLength) return false;
    if (_kind != InputKind::Integer) return true;
    // Nothing may go in front of an existing minus sign, neither a digit nor a second minus.
    if (_caret == 0 && _value.starts_with(U'-')) return false;
    return (character >= U'0' && character <= U'9') || (character == U'-' && _caret == 0);
}

void InputField::MoveCaret(std::size_t position) {
    _caret = std::min(position, _value.size());
    _caretMovedAt = GameTime().UnscaledNow;

    RectTransform& label = _label->Rectangle();
    const float room = RectTransform::Of(*_label->Owner().Parent()).Width();
    const float caret = _label->OffsetOf(_caret);
    // Limits the label's shift to those that keep the caret between 0 and `room`: with a room of
    // 100 and the caret at 130, a shift of 0 becomes -30.
    const float inSight = Clamp(label.AnchoredPosition().X, -caret, room - caret);
    // Stops the text from leaving a gap at its end: text 150 wide in a room of 100 shifts by -50
    // at most, and text that fits does not shift.
    const float farthest = std::min(room - _label->OffsetOf(_value.size()), 0.f);
    label.SetAnchoredPosition({Clamp(inSight, farthest, 0), label.AnchoredPosition().Y});
}

void InputField::ShowValue() {
    // Typed tags must appear as written, and the caret's index must match the characters shown.
    _label->SetRich(false);
    // One dot for each character keeps caret offsets valid for a masked value too.
    _label->SetText(_kind == InputKind::Password ? EncodeUtf8(std::u32string(_value.size(), U'•')) : Value());
    if (_placeholder) _placeholder->SetActive(_value.empty());
    // Comes after the label has its new text, because the scroll is measured from it.
    MoveCaret(_caret);
}

}  // namespace Engine
