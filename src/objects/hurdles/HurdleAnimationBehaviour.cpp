/*
 * Opens and closes an animated part as the character enters and leaves a trigger area, with the
 * health bar shown in between. The health is read from the world's record at the moment of
 * opening.
 */
#include "objects/hurdles/HurdleAnimationBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/HurdleQuery.h"
#include "model/world/World.h"
#include "objects/Tags.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "ui/damage/DamageViewBehaviour.h"

namespace Borea {

void HurdleAnimationBehaviour::Describe(Fields& field) {
    field("animator", _animator);
    field("area", _areaCollider);
    field("root", _root);
    field("damage", _damageViewBehaviour);
}

// Stores the hurdle before the base is initialized, so that it is in place for whatever that sets
// off.
void HurdleAnimationBehaviour::Initialize(WorldStore store, Ref<HurdleBehaviour> hurdle) {
    _hurdle = std::move(hurdle);
    StoreBehaviour::Initialize(std::move(store));
}

void HurdleAnimationBehaviour::OnInjectComplete() {
    // Tested at each event and not once, since the hurdle is empty until Initialize has run and
    // the root can be switched off later. Exits pass the same test, so leaving a hidden hurdle
    // does not call Close.
    const auto counts = [this](const Ref<Collider>& other) {
        return other->Tag() == ObjectTags::Character && _root->ActiveSelf() && _hurdle;
    };
    _areaCollider->TriggerEnterListener().Where(counts).Subscribe(this, &HurdleAnimationBehaviour::Open);
    _areaCollider->TriggerExitListener().Where(counts).Subscribe(this, &HurdleAnimationBehaviour::Close);
}

void HurdleAnimationBehaviour::Open() {
    // A Close still waiting in the animator could otherwise shut the part straight after it opens.
    _animator->ResetTrigger("Close");
    _animator->SetTrigger("Open");
    _damageViewBehaviour->RenderHealth(RelativeHealth(), HealthViewColor::Blue);
}

void HurdleAnimationBehaviour::Close() {
    _animator->ResetTrigger("Open");
    _animator->SetTrigger("Close");
    _damageViewBehaviour->HideHealth();
}

float HurdleAnimationBehaviour::RelativeHealth() const {
    const auto record = State()->FindHurdle(_hurdle->Id());
    // Returns before the query is built, as that needs a record.
    if (!record) return HurdleBehaviour::DefaultHealth;
    return HurdleQuery{record, *Params().Current<ParamsWrapper>()}.RelativeHealth();
}

}  // namespace Borea
