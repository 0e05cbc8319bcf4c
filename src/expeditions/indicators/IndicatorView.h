#pragma once

#include "engine/ui/Sprite.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Borea {

/// One edge pointer: an icon and an arrow that turns toward its target.
class IndicatorView final : public InjectContextBehaviour {
public:
    static constexpr std::string_view ShowTrigger = "Show";
    static constexpr std::string_view HideTrigger = "Hide";
    static constexpr std::string_view ForceHideTrigger = "ForceHide";

    void Describe(Fields& field) override;

    void Render(Engine::Sprite sprite);
    void Show();
    void Hide();
    /// Hidden at once, without the fade.
    void ForceHide();

    const Ref<SceneObject>& RotationRoot() const { return _rotationRoot; }
    const Engine::Sprite& Sprite() const { return _sprite; }
    bool IsVisible() const { return _isVisible; }

private:
    void Trigger(std::string_view trigger);

    Ref<Engine::Animator> _animator;
    /// What shows while it is visible.
    Ref<SceneObject> _body;
    Ref<SceneObject> _rotationRoot;
    Ref<Engine::Image> _icon;
    Engine::Sprite _sprite;
    bool _isVisible = false;
};

}  // namespace Borea
