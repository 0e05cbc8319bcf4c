/*
 * Runs a ring on the ground that fills while the right visitor stays in its collider. The
 * collider's enter and exit events reach OnPassage, which notes the visitor and calls SetInside
 * for the state and the look. LateUpdate then counts the time, draws the progress and notifies
 * listeners once when the ring is full. SetLock repaints without touching the count, and unlocking
 * goes back through SetInside.
 */
#include "objects/triggers/TriggerBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "objects/Tags.h"

namespace Borea {
namespace {

constexpr float EffectDuration = 0.35f;
constexpr float RootOriginSize = 0.8f;
constexpr float RootTargetSize = 0.9f;
constexpr float RootLockSize = 1;

constexpr Color AlphaColor{1, 1, 1, 0.5f};
constexpr Color BgDefaultColor{0, 0, 0, 0.1f};
constexpr Color BgActiveColor{0.2f, 0.73f, 1, 0.25f};
constexpr Color BgLockColor{1, 0.2f, 0.2f, 0.5f};
constexpr Color ProgressActiveColor{0.2f, 0.73f, 1, 1};
constexpr Color ProgressLockColor{1, 0.2f, 0.2f, 1};

// Kills the running tweens first, so a quick exit after an entry does not leave two tweens pulling
// at one colour.
void TintTo(const Ref<Graphic>& graphic, Color color) {
    Tweens::Kill(graphic->Owner());
    Tweens::Tint(graphic, color, EffectDuration).SetEase(Ease::Linear);
}

void ScaleTo(const Ref<SceneObject>& object, float size, Ease ease) {
    Tweens::Kill(object);
    Tweens::Scale(object, size, EffectDuration).SetEase(ease);
}

}  // namespace

void TriggerBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("root", _root);
    field("collider", _collider);
    field("icon", _iconImage);
    field("background", _bgImage);
    field("line", _lineImage);
    field("progress", _progressImage);
}

// A repeated true keeps the time and the fired mark, so SetLock(false) can repaint during a stay
// without restarting it.
void TriggerBehaviour::SetInside(bool inside) {
    _isInside = inside;
    if (!inside) {
        _isStay = false;
        _insideTime = 0;
        _progressImage->SetFill(0);
    }
    ScaleTo(_root, inside ? RootTargetSize : RootOriginSize, Ease::InOutBack);
    TintTo(_bgImage, inside ? BgActiveColor : BgDefaultColor);
    TintTo(_iconImage, inside ? Color::White : AlphaColor);
    TintTo(_lineImage, inside ? Color::White : AlphaColor);
    TintTo(_progressImage, ProgressActiveColor);
}

void TriggerBehaviour::SetLock(bool lock) {
    if (!lock) return SetInside(_isInside);
    ScaleTo(_root, RootLockSize, Ease::OutBack);
    TintTo(_bgImage, BgLockColor);
    TintTo(_progressImage, ProgressLockColor);
}

void TriggerBehaviour::OnInjectComplete() {
    _insideTarget = Params().Current<ParamsWrapper>()->Values->Default->DelayBeforeUpgradeSeconds;
    _progressImage->SetFill(0);
    // The outside look is set at once, with no tween from whatever the scene holds.
    _root->SetLocalScale(Vector3::One * RootOriginSize);
    _bgImage->SetColor(BgDefaultColor);
    _iconImage->SetColor(AlphaColor);
    _lineImage->SetColor(AlphaColor);

    _collider->TriggerEnterListener().Subscribe(this, [this](const Ref<Collider>& other) { OnPassage(*other, true); });
    _collider->TriggerExitListener().Subscribe(this, [this](const Ref<Collider>& other) { OnPassage(*other, false); });
}

void TriggerBehaviour::OnDisable() {
    SetInside(false);
}

void TriggerBehaviour::LateUpdate() {
    if (!_isInside || _isStay) {
        _insideTime = 0;
        return;
    }
    _insideTime += GameTime().UnscaledDelta;
    const bool isFull = _insideTime >= _insideTarget;
    // Testing for full first also covers a target of 0, which gives 1 and is not divided by.
    _progressImage->SetFill(isFull ? 1 : _insideTime / _insideTarget);
    // With no character noted, as can be after a direct SetInside(true), the full ring holds until
    // there is one.
    if (!isFull || !_character) return;
    // Set before notifying, so that a listener calling SetInside(false) has its reset kept.
    _isStay = true;
    _onInsideSubject.OnNext();
}

void TriggerBehaviour::OnPassage(const Collider& other, bool entered) {
    if (other.Tag() != ObjectTags::Character && other.Tag() != ObjectTags::Boat) return;
    _character = entered ? &other.Owner() : nullptr;
    SetInside(entered);
}

}  // namespace Borea
