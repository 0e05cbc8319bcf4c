/*
 * Starts one tween for each listed object, all with the same kind, values, duration, delay and
 * ease. Each tween carries the owner as its id, which is how Stop ends them together.
 */
#include "presentation/cutscenes/AnimationTweenPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void AnimationTweenPlayer::Describe(Fields& field) {
    field("objects", _objectsToTween);
    field("tweenType", _tweenType);
    field("duration", _duration);
    field("delay", _delay);
    field("ease", _ease);
    field("initialValue", _initialValue);
    field("targetValue", _targetValue);
}

void AnimationTweenPlayer::OnAnimationEvent(std::string_view name) {
    if (name == "Play") Play();
    if (name == "Stop") Stop();
}

void AnimationTweenPlayer::Play() const {
    for (const Ref<SceneObject>& object : _objectsToTween) {
        // Ends what still tweens the object, so that a repeated Play does not leave two tweens
        // writing to it.
        Tweens::Kill(object);
        StartOn(object).SetDelay(_delay).SetEase(_ease).SetId(Owner()).SetLink(Owner());
    }
}

void AnimationTweenPlayer::Stop() const {
    Tweens::Kill(Owner());
}

Tween AnimationTweenPlayer::StartOn(const Ref<SceneObject>& object) const {
    if (_tweenType == TweenType::Move) return Tweens::Move(object, _targetValue, _duration).From(_initialValue);
    if (_tweenType == TweenType::Scale) return Tweens::Scale(object, _targetValue, _duration).From(_initialValue);
    // Every type but Move and Scale ends up here. The start angles are put on the object at once,
    // before the delay is even set.
    object->SetEulerAngles(_initialValue);
    return Tweens::Rotate(object, _targetValue, _duration);
}

}  // namespace Borea
