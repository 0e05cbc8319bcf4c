#pragma once

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Borea {

/// A text field with an apply button.
class DeveloperSettingsInputView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Sets the text without raising the field's change.
    void Render(std::string_view initialInputValue);
    /// The field's text, on each apply.
    Observable<std::string> ApplyListener() const { return _applySubject; }

private:
    Ref<InputField> _inputField;
    Ref<Button> _applyButton;
    Subject<std::string> _applySubject;
};

}  // namespace Borea
