#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Engine {
class LineRenderer;
}

namespace Borea {

/// Colours the rope of a dragged block, which blinks while it is overstretched.
class RopeEffectsBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    void InitEffects() { ColorRope(_ropeIdleColor); }
    void ColorRope(Color color);
    void UpdateRopeTension(float ropeSqrDistance);
    void ResetRope();

private:
    Ref<LineRenderer> _ropeRenderer;
    float _minDistanceForEffect = 4;
    Color _ropeIdleColor = Color::White;
    Color _ropeTensionColor{0.7f, 0, 0, 1};
    float _colorChangeDelay = 0.05f;
    float _colorChangeDuration = 0.2f;

    Tween _ropeBlinkTween;
};

}  // namespace Borea
