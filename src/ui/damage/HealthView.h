#pragma once

#include "base/Enum.h"
#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Borea {

BOREA_ENUM(HealthViewColor, Red, Green, Blue);

/// The health bar over something that is being hit. It starts hidden.
class HealthView final : public InjectContextBehaviour {
public:
    static constexpr float MinSize = 0.35f;
    static constexpr float MaxSize = 1;
    static constexpr float InDuration = 0.15f;
    static constexpr float OutDuration = 0.25f;
    static constexpr float FillDuration = 0.5f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void RenderIcon(const Sprite& icon);
    void SetActive(bool isActive, bool withEffect);
    /// From 0 for empty to 1 for full.
    void SetValue(float value, HealthViewColor color);

private:
    /// The part that pops.
    Ref<SceneObject> _root;
    Ref<Image> _progressBarFill;
    /// Trails the fill, and so shows the health just lost.
    Ref<Image> _progressBarFillWhite;
    Ref<Image> _iconImage;
    bool _currentActive = false;
    Tween _tweener;
    Tween _trail;
};

}  // namespace Borea
