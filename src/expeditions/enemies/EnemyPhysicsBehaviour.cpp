/*
 * Sets up the detection sphere from the wolf's kind and turns the character's entries into an
 * event without data. EnemyBehaviour listens to it and decides what the wolf does.
 */
#include "expeditions/enemies/EnemyPhysicsBehaviour.h"

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Fields.h"
#include "expeditions/enemies/EnemyBehaviour.h"
#include "expeditions/enemies/EnemyRules.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/Tags.h"

namespace Borea {
namespace {

/// The radius of a kind that has no entry.
constexpr float DefaultRadius = 1;

}  // namespace

void EnemyPhysicsBehaviour::Describe(Fields& field) {
    field("detect", _detectCollider);
}

// Reads the kind once, after injection, so parameters that change later do not alter the sphere
// here.
void EnemyPhysicsBehaviour::OnInjectComplete() {
    _behaviour = Owner().GetComponent<EnemyBehaviour>();
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    const Shared<EnemyEntry> kind =
        _behaviour ? EnemyRules::FindKind(OrBlank(params->Enemies), _behaviour->Type()) : nullptr;
    const EnemyDetect detect = kind ? kind->Detect() : EnemyDetect{};
    // A kind without an entry gets a disabled sphere, whatever its radius.
    _detectCollider->SetEnabled(kind && detect.Enabled);
    _detectCollider->SetRadius(kind ? detect.Radius : DefaultRadius);
    // Other colliders, such as those of other wolves, are filtered out by tag.
    _detectCollider->TriggerEnterListener()
        .Where([](const Ref<Collider>& other) { return other->Tag() == ObjectTags::Character; })
        .Subscribe(this, [this] { _onDetectSubject.OnNext(); });
}

}  // namespace Borea
