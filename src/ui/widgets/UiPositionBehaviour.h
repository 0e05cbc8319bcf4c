#pragma once

#include "framework/injection/InjectContextBehaviour.h"

namespace Borea {

/// On a screen canvas: keeps a piece of interface over a point of the world, and hides it while that is off the
/// screen. Its object is active only while the user's HUD is on.
class UiPositionBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Without one it follows its object's parent.
    const Ref<SceneObject>& Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }
    /// What it moves; each of its children is a piece of its own.
    const Ref<SceneObject>& UiRoot() const { return _uiRoot; }

private:
    void OnInjectComplete() override;
    void OnEnable() override;
    void OnDisable() override { _following.Dispose(); }
    void Follow();

    Ref<SceneObject> _uiRoot;
    /// Pixels, subtracted from the target's point.
    Vector2 _screenOffset;
    Ref<SceneObject> _target;
    Subscription _following;
};

}  // namespace Borea
