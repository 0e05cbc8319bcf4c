/*
 * Switches the smith's animation, the fire and the piece on the anvil together between working and
 * resting.
 */
#include "buildings/smithy/SmithyStateChanger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void SmithyStateChanger::Describe(Fields& field) {
    field("smithAnimator", _smithAnimator);
    field("fireplaceParticles", _fireplaceParticles);
    field("pickAxeModel", _pickAxeModel);
}

void SmithyStateChanger::SetWorkingState(bool isWorking) {
    _smithAnimator->SetBool("isWorking", isWorking);
    _fireplaceParticles->SetActive(isWorking);

    _pickAxeTween.Kill();
    // The scale starts from the opposite end, so a call plays the full change even if it
    // interrupts the previous one: resting begins at one and shrinks to zero.
    _pickAxeModel->SetLocalScale(isWorking ? Vector3::Zero : Vector3::One);
    _pickAxeTween = Tweens::Scale(_pickAxeModel, isWorking ? Vector3::One : Vector3::Zero, PieceTweenDuration)
                        .SetEase(Ease::OutCubic);
    _smithAnimator->SetBool("Working", isWorking);
}

}  // namespace Borea
