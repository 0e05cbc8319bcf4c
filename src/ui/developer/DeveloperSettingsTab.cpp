/*
 * Reports a pointer to itself when its button is clicked, and swaps two sets of scene objects to
 * look selected or not.
 */
#include "ui/developer/DeveloperSettingsTab.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"

namespace Borea {

void DeveloperSettingsTab::Describe(Fields& field) {
    field("selectButton", _selectButton);
    field("activeRoots", _activeRoots);
    field("inactiveRoots", _inactiveRoots);
}

void DeveloperSettingsTab::Initialize() {
    _selectButton->ClickListener().Subscribe(this, [this] { _selectSubject.OnNext(this); });
}

void DeveloperSettingsTab::SetActive(bool active) {
    // Both lists change in one call with opposite values; either may be empty.
    for (const Ref<SceneObject>& root : _activeRoots) root->SetActive(active);
    for (const Ref<SceneObject>& root : _inactiveRoots) root->SetActive(!active);
}

}  // namespace Borea
