/*
 * Plays configured lists of scale steps on the owner, one tween at a time, with optional particles
 * and a hop of the contents. Showing and hiding share PlayAnimationSequence and differ in the list
 * they pass, and animation events reach the same methods by name.
 */
#include "buildings/boxes/BoxCollectablesView.h"

#include "base/Random.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {

void BoxCollectablesView::ScaleAnimationVariant::Describe(Fields& field) {
    field("finalScale", _finalScale);
    field("duration", _duration);
    field("easeType", _easeType);
    field("isParticleAppear", _isParticleAppear);
    field.Optional("particle", _particle);
    field("shouldStartCollectablesAnim", _shouldStartCollectablesAnim);
}

void BoxCollectablesView::Describe(Fields& field) {
    field("type", _type);
    field("collectablesVisual", _collectablesVisual);
    field("collectableFlyHeightMin", _collectableFlyHeightMin);
    field("collectableFlyHeightMax", _collectableFlyHeightMax);
    field("collectableFlyDuration", _collectableFlyDuration);
    field("showAnimationSequence", _showAnimationSequence);
    field("hideAnimationSequence", _hideAnimationSequence);
}

void BoxCollectablesView::ShowBoxImmediately() {
    Owner().SetLocalScale(Vector3::One);
    // This is the one operation here that activates the owner; ShowBox changes nothing but the
    // scale.
    Owner().SetActive(true);
}

void BoxCollectablesView::HideBoxImmediately() {
    Owner().SetLocalScale(Vector3::Zero);
}

void BoxCollectablesView::ShowBox() {
    // The first step scales up from whatever size the box has, so it is brought to zero first.
    // With an empty show sequence the box therefore stays at no size.
    HideBoxImmediately();
    PlayAnimationSequence(_showAnimationSequence).Forget();
}

Task<> BoxCollectablesView::HideBox() {
    return PlayAnimationSequence(_hideAnimationSequence);
}

// The list is taken by value because the task outlives the call: its own copy stays valid and
// unchanged across the waits.
Task<> BoxCollectablesView::PlayAnimationSequence(std::vector<ScaleAnimationVariant> sequence) {
    for (const ScaleAnimationVariant& step : sequence) {
        // Particles start together with the step's tween, whereas the hop below waits until that
        // tween has ended or been killed.
        if (step.IsParticleAppear() && step.Particle()) step.Particle()->Play();
        const Tween scale = Tweens::Scale(Owner(), step.FinalScale(), step.Duration()).SetEase(step.EaseType());
        // A step whose tween is killed ends, and the sequence goes on.
        try {
            co_await AsTask(scale);
        } catch (const Cancelled&) {
        }
        if (step.ShouldStartCollectablesAnim()) AnimateCollectables();
    }
}

void BoxCollectablesView::AnimateCollectables() {
    for (const Ref<SceneObject>& collectable : _collectablesVisual) {
        const float height = SharedRandom::Range(_collectableFlyHeightMin, _collectableFlyHeightMax);
        // The jump's target is the piece's present local position, so it comes down where it
        // started. Each piece draws its own height, by default between 0.1 and 0.3.
        Tweens::LocalJump(collectable, collectable->LocalPosition(), height, CollectableJumpAppearCount,
                          _collectableFlyDuration);
    }
}

void BoxCollectablesView::OnAnimationEvent(std::string_view name) {
    // Names must match exactly, and an unknown one does nothing.
    if (name == "ShowBox") ShowBox();
    if (name == "HideBox") HideBox().Forget();
    if (name == "ShowBoxImmediately") ShowBoxImmediately();
    if (name == "HideBoxImmediately") HideBoxImmediately();
    if (name == "AnimateCollectables") AnimateCollectables();
}

}  // namespace Borea
