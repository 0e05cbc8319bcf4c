/*
 * Keeps one flag and shows the object that matches it; a click and an outside call both go through
 * OnToggle.
 */
#include "ui/widgets/ToggleBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"

namespace Borea {

void ToggleBehaviour::Describe(Fields& field) {
    field("button", _button);
    field("onContent", _onContent);
    field("offContent", _offContent);
}

void ToggleBehaviour::Awake() {
    _button->ClickListener().Subscribe(this, [this] { OnToggle(!_isActive); });
}

void ToggleBehaviour::OnToggle(bool active) {
    _isActive = active;
    _onContent->SetActive(active);
    _offContent->SetActive(!active);
    // Emitted last, so a subscriber finds both looks already switched.
    _toggleSubject.OnNext(active);
}

}  // namespace Borea
