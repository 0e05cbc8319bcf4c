#pragma once

#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Borea {

BOREA_ENUM(TweenType, Move, Rotate, Scale);

/// Tweens objects from one value to another at the animation event "Play", until "Stop".
class AnimationTweenPlayer final : public Component, public IAnimationEventListener {
public:
    void Describe(Fields& field) override;
    void OnAnimationEvent(std::string_view name) override;

    void Play() const;
    void Stop() const;

private:
    Tween StartOn(const Ref<SceneObject>& object) const;

    std::vector<Ref<SceneObject>> _objectsToTween;
    TweenType _tweenType = TweenType::Move;
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    /// A position or Euler angles in the world, or a local scale.
    Vector3 _initialValue;
    Vector3 _targetValue;
};

}  // namespace Borea
