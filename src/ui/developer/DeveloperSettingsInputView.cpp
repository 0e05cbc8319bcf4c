/*
 * Fills a text field without raising its change and reports the field's text to subscribers on
 * each click of the apply button.
 */
#include "ui/developer/DeveloperSettingsInputView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

namespace Borea {

void DeveloperSettingsInputView::Describe(Fields& field) {
    field("inputField", _inputField);
    field("applyButton", _applyButton);
}

void DeveloperSettingsInputView::OnInjectComplete() {
    // The text is read at the click, so edits made since Render are included.
    _applyButton->ClickListener().Subscribe(this, [this] { _applySubject.OnNext(_inputField->Value()); });
}

void DeveloperSettingsInputView::Render(std::string_view initialInputValue) {
    _inputField->SetTextWithoutNotify(initialInputValue);
}

}  // namespace Borea
