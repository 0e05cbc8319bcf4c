#pragma once

#include "base/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Borea {

/// An icon with a gauge that fills as a timer runs.
class ActivityProgressView : public Component {
public:
    void Describe(Fields& field) override;

    void Initialize(const Sprite& icon);

    /// The gauge glides to its new value over `loop`, or jumps when that is backwards.
    void RenderValue(TimeSpan timeLeft, TimeSpan duration, TimeSpan loop);
    void RenderFull();

private:
    void OnDisable() override { _tweener.Kill(); }
    void SetFull(bool isFull);

    Ref<Image> _iconImage;
    Ref<Image> _fillImage;
    Ref<Image> _fullImage;
    Tween _tweener;
};

}  // namespace Borea
