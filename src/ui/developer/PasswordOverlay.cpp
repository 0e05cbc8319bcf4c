/*
 * Compares a typed code with the one in the current parameters, and on a match tells the
 * subscribers and closes itself. A wrong code shows a marker and leaves the overlay open for
 * another try.
 */
#include "ui/developer/PasswordOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/params/IParamsService.h"
#include "model/params/BaseValuesWrapper.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

void PasswordOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("incorrectMarker", _incorrectMarker);
    field("inputField", _inputField);
    field("closeButton", _closeButton);
    field("applyButton", _applyButton);
}

void PasswordOverlay::OnInjectComplete() {
    _closeButton->ClickListener().Subscribe(this, &PasswordOverlay::CloseAsync);
    _applyButton->ClickListener().Subscribe(this, &PasswordOverlay::OnApply);
    // Going back into the field clears the marker of the last failed try.
    _inputField->SelectListener().Subscribe(this, [this] { _incorrectMarker->SetActive(false); });
}

Task<> PasswordOverlay::RenderAsync(UnitRef) {
    _incorrectMarker->SetActive(false);
    co_return;
}

void PasswordOverlay::OnApply() {
    // The code is read on each apply, so the parameters current at that moment decide.
    const std::string& code = Params().Current<ParamsWrapper>()->Values->Default->SettingsSubway;
    if (!Matches(_inputField->Value(), code)) return _incorrectMarker->SetActive(true);
    _incorrectMarker->SetActive(false);
    // Subscribers are told before the close is started, not after it.
    _confirmSubject.OnNext();
    CloseAsync().Forget();
}

}  // namespace Borea
