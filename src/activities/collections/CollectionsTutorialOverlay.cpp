/*
 * Fills the overlay with localized texts and lets its steps grow in one after another. RenderAsync
 * starts the entrance and keeps it in _entrance without waiting for it, so closing or destroying
 * the overlay has to end a sequence that may still be running.
 */
#include "activities/collections/CollectionsTutorialOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {
namespace {

constexpr float StepDelay = 0.25f;
constexpr float StepInterval = 0.3f;
constexpr float StepDuration = 0.35f;

}  // namespace

void CollectionsTutorialOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("firstStepText", _firstStepText);
    field("secondStepText", _secondStepText);
    field("thirdStepText", _thirdStepText);
    field("closeButton", _closeButton);
    field.Optional("animator", _animator);
    field.Optional("steps", _steps);
}

void CollectionsTutorialOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("collections.tutorial.title"));
    _firstStepText->SetText(Localization().GetString("collections.tutorial.step1"));
    _secondStepText->SetText(Localization().GetString("collections.tutorial.step2"));
    _thirdStepText->SetText(Localization().GetString("collections.tutorial.step3"));
    _closeButton->ClickListener().Subscribe(this, &CollectionsTutorialOverlay::OnCloseButtonClick);
}

Task<> CollectionsTutorialOverlay::RenderAsync(UnitRef) {
    if (_animator) _animator->SetTrigger(Show);
    if (_steps.empty()) co_return;
    const Sequence sequence = Tweens::NewSequence(this);
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        // Hidden up front, since a step's own tween starts later: the first at 0.25 s, the second
        // at 0.55 s, the third at 0.85 s. Each lasts 0.35 s, so neighbours overlap by 0.05 s.
        _steps[i]->SetLocalScale(Vector3::Zero);
        const float time = StepDelay + StepInterval * static_cast<float>(i);
        sequence.Insert(time, Tweens::Scale(_steps[i], 1, StepDuration).SetEase(Ease::OutBack));
    }
    _entrance = sequence;
}

void CollectionsTutorialOverlay::OnDestroy() {
    std::exchange(_entrance, {}).Kill();
}

Task<> CollectionsTutorialOverlay::OnCloseButtonClick() {
    // Finishes the entrance before closing, and leaves _entrance empty so that OnDestroy does not
    // act on the same sequence again.
    std::exchange(_entrance, {}).Complete();
    return CloseAsync();
}

}  // namespace Borea
