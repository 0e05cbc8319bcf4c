/*
 * Shows one plant either as its growth animation or as a hurdle open to harvest, depending on the
 * field's state.
 */
#include "buildings/emitters/EmitterHurdleBehaviour.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "objects/hurdles/HurdleBehaviour.h"

namespace Borea {

void EmitterHurdleBehaviour::Describe(Fields& field) {
    field("animator", _animator);
    field("hurdle", _hurdle);
}

std::string EmitterHurdleBehaviour::HurdleId() const {
    return _hurdle->Id();
}

Observable<Ref<HurdleBehaviour>> EmitterHurdleBehaviour::DestroyListener() const {
    return _hurdle->DestroyListener();
}

void EmitterHurdleBehaviour::SetState(EmitterState state) {
    // Prepare turns on the model and Process the hurdle; None and Receive leave both off.
    _animator->Owner().SetActive(state == EmitterState::Prepare);
    _hurdle->SetAvailable(state == EmitterState::Process);
}

void EmitterHurdleBehaviour::SetProgress(float progress) {
    // Progress is dropped while the model is off, so SetState has to come first.
    if (_animator->IsActiveAndEnabled()) _animator->SetFloat(PercentKey, progress);
}

float EmitterHurdleBehaviour::Progress() const {
    return _animator->GetFloat(PercentKey);
}

void EmitterHurdleBehaviour::OnInitialized() {
    // The tile reads HurdleId right after Initialize, so the new id must be set here.
    _hurdle->SetDynamicId(_hurdle->Type() + "-" + Unique::UnsafeId(8));
    _hurdle->Initialize(AsStore());
    _hurdle->SetAvailable(false);
}

}  // namespace Borea
