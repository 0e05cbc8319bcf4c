/*
 * Passes the inner button's clicks out and the label's text in; both fields must be bound before
 * either is used.
 */
#include "ui/widgets/ButtonView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Borea {

void ButtonView::Describe(Fields& field) {
    field("button", _button);
    field("buttonText", _buttonText);
}

Observable<> ButtonView::ClickListener() const {
    return _button->ClickListener();
}

void ButtonView::Render(std::string_view text) {
    _buttonText->SetText(text);
}

}  // namespace Borea
