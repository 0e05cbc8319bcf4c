#pragma once

#include "engine/ui/widgets/Control.h"

namespace Engine {

/// A switch that a click turns over. It shows one object while it is on and another while it is off.
class Toggle final : public Control {
public:
    void Describe(Fields& field) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    Observable<bool> ChangeListener() const { return _changed; }

private:
    void Awake() override { SetOnWithoutNotify(_isOn); }
    void OnClick(const PointerEvent&) override { SetOn(!_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _onLook, _offLook;
    Subject<bool> _changed;
};

}  // namespace Engine
