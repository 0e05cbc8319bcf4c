#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/common/UnitRef.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Borea {

/// Asks for the access code of the developer menu, which only the remote configuration holds.
class PasswordOverlay final : public BaseOverlay<UnitRef> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(UnitRef) override;

    /// Once, when the typed code matched, just before the screen closes.
    Observable<> PasswordConfirmListener() const { return _confirmSubject; }

    /// An unset code never matches; the comparison is exact.
    static bool Matches(std::string_view typed, std::string_view code) { return !code.empty() && typed == code; }

private:
    void OnApply();

    Ref<SceneObject> _incorrectMarker;
    Ref<InputField> _inputField;
    Ref<Button> _closeButton;
    Ref<Button> _applyButton;
    Subject<> _confirmSubject;
};

}  // namespace Borea
