/*
 * Lets a developer pick one option from a dropdown and reports it when the apply button is
 * clicked. Render keeps the full list and the function that finds the current option. Opening or
 * filtering the list runs that function again on the options then shown, so the marked entry
 * follows the live value and not the one of the last render.
 */
#include "ui/developer/DeveloperSettingsDropdownView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/developer/UiUtil.h"

namespace Borea {

void DeveloperSettingsDropdownView::Describe(Fields& field) {
    field("dropdown", _dropdown);
    field("applyButton", _applyButton);
    field("needsFilter", _needsFilter);
    field("filterInputField", _filterInputField);
}

void DeveloperSettingsDropdownView::OnInjectComplete() {
    _applyButton->ClickListener().Subscribe(this, &DeveloperSettingsDropdownView::OnApply);
    _dropdown->ClickListener().Subscribe(this, &DeveloperSettingsDropdownView::OnOpen);
    if (!_filterInputField) return;
    _filterInputField->Owner().SetActive(_needsFilter);
    if (_needsFilter) _filterInputField->ChangeListener().Subscribe(this, &DeveloperSettingsDropdownView::OnFilter);
}

void DeveloperSettingsDropdownView::Render(Options options, ValueFunc getValueFunc) {
    _options = std::move(options);
    _getValueFunc = std::move(getValueFunc);
    _dropdown->SetOptions(_options);
    // The function is optional; without one the dropdown keeps its own value here, and OnOpen does
    // nothing.
    if (_getValueFunc) _dropdown->SetValueWithoutNotify(_getValueFunc(_dropdown->Options()));
}

void DeveloperSettingsDropdownView::OnOpen() {
    if (!_getValueFunc) return;
    // The index counts within the dropdown's own list, which a filter may have shortened, so the
    // function gets that list and not _options.
    const int selected = _getValueFunc(_dropdown->Options());
    if (selected == _dropdown->Value()) return;
    _dropdown->SetValueWithoutNotify(selected);
    // The list opened on the choice of the last render; it marks and shows the current one instead.
    if (_dropdown->IsOpen()) _dropdown->Show();
}

void DeveloperSettingsDropdownView::OnFilter(const std::string& text) {
    // Each filtering starts from the full _options, so a shorter text can bring options back.
    UiUtil::FilterOptions(*_dropdown, text, _options, true);
    OnOpen();
    UiUtil::ReactivateInputField(*_filterInputField);
}

void DeveloperSettingsDropdownView::OnApply() {
    const int index = _dropdown->Value();
    const Options& shown = _dropdown->Options();
    // An empty list or a value outside it reports nothing: with three options shown, an index of 3
    // or -1 stops here.
    if (index < 0 || index >= static_cast<int>(shown.size())) return;
    _applySubject.OnNext(shown[static_cast<std::size_t>(index)]);
}

}  // namespace Borea
