#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

/// An on/off switch made of a button and two looks.
class ToggleBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// The new state after each change.
    Observable<bool> ToggleListener() const { return _toggleSubject; }

    /// Emits like a click, so call it before subscribing.
    void Initialize(bool isActive) { OnToggle(isActive); }
    void OnToggle(bool active);

private:
    void Awake() override;

    Ref<Button> _button;
    Ref<SceneObject> _onContent;
    Ref<SceneObject> _offContent;
    Subject<bool> _toggleSubject;
    bool _isActive = false;
};

}  // namespace Borea
