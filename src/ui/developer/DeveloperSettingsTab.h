#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

/// One button of the developer menu's tab bar, with a look for the selected and one for the other state.
class DeveloperSettingsTab final : public Component {
public:
    void Describe(Fields& field) override;

    void Initialize();
    void SetActive(bool active);
    /// The tab itself, on each click.
    Observable<DeveloperSettingsTab*> SelectTabContentListener() const { return _selectSubject; }

private:
    Ref<Button> _selectButton;
    std::vector<Ref<SceneObject>> _activeRoots;
    std::vector<Ref<SceneObject>> _inactiveRoots;
    Subject<DeveloperSettingsTab*> _selectSubject;
};

}  // namespace Borea
