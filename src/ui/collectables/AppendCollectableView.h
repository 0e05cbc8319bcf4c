#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
}  // namespace Engine

namespace Borea {

/// One icon of a gain, which flies to its counter and destroys itself.
class AppendCollectableView final : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr float FlyDuration = 0.5f;
    /// What the icon shrinks to on its way, unless it has an animator.
    static constexpr float ScaleValue = 0.3f;
    static constexpr float HideDuration = 0.15f;

    void Describe(Fields& field) override;

    void Initialize(const Sprite& sprite);
    void SetRender(bool isRender);
    /// Ends on arrival, and also when the icon is destroyed on its way; `onMoved` then does not run.
    Task<> RenderAsync(Ref<SceneObject> target, float delay, bool hideOnCompleted, Callback onMoved = {},
                       Callback onMoveStart = {});
    void OnViewDestroy() { Owner().Destroy(); }

private:
    Task<> FlyByTweenAsync(Vector3 end, float delay, bool hideOnCompleted, Callback onMoveStart);
    Task<> FlyByAnimatorAsync(Ref<SceneObject> target, float delay, bool hideOnCompleted, Callback onMoveStart);

    Ref<Image> _icon;
    Ref<Animator> _animator;
};

}  // namespace Borea
