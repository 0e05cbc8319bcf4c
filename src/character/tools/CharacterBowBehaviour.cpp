/*
 * Ties the bow's reach, camera and arrows to the tool's switching. One radius from the level table
 * goes to both the collider and the drawn ring, so the ring shows what the collider covers.
 * StartShoot sets off the animation alone and ShootAsync launches the arrow, so the caller has to
 * time the two.
 */
#include "character/tools/CharacterBowBehaviour.h"

#include "base/Sequences.h"
#include "character/CharacterRules.h"
#include "character/tools/ArrowBehaviour.h"
#include "character/tools/CircleAreaRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/actions/CharacterActions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr std::string_view ShootKey = "Shoot";
constexpr float AreaScaleDuration = 0.25f;
// Seconds for 180 degrees, so a full turn takes 10.
constexpr float AreaHalfTurnDuration = 5;

}  // namespace

void CharacterBowBehaviour::Describe(Fields& field) {
    CharacterToolBehaviour::Describe(field);
    field("animator", _animator);
    field("areaCollider", _areaCollider);
    field("areaViewRoot", _areaViewRoot);
    field("areaRenderer", _areaRenderer);
    field("arrowPrefab", _arrowPrefab);
    field("arrowParent", _arrowParent);
}

void CharacterBowBehaviour::OnInjectComplete() {
    _areaRenderer->Initialize();
    // Hidden by scale until the first switch on grows it.
    _areaViewRoot->SetLocalScale(Vector3::Zero);
    Tweens::LocalRotate(_areaRenderer->Owner(), Vector3{0, 180, 0}, AreaHalfTurnDuration, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(EndlessLoops);
}

void CharacterBowBehaviour::LateUpdate() {
    // Sets the world rotation, which cancels whatever turn the area inherits from its parents.
    _areaViewRoot->SetRotation(Quaternion::Identity);
}

void CharacterBowBehaviour::OnSwitched(bool isActive) {
    // Without this, a quick switch back would leave two tweens pulling at the same scale.
    _sizeTweener.Kill();
    if (isActive) {
        Dispatch(CharacterCameraUpdated{CharacterCameraType::Bow});
        _sizeTweener = Tweens::Scale(_areaViewRoot, 1, AreaScaleDuration).SetEase(Ease::OutBack);
        // The level is not observed here, so it is read again each time the bow comes out.
        SetRadius();
    } else {
        const Shared<Character> character = State()->Character;
        // Another camera chosen in the meantime is left as it is.
        if (character && character->Camera == CharacterCameraType::Bow) {
            Dispatch(CharacterCameraUpdated{CharacterCameraType::Base});
        }
        _sizeTweener = Tweens::Scale(_areaViewRoot, 0, AreaScaleDuration).SetEase(Ease::InBack);
        Clear(_arrowParent);
    }
}

void CharacterBowBehaviour::SetRadius() {
    const int level = CharacterRules::ToolLevel(*State(), ToolType::Bow);
    const auto row = FirstOrDefault(CharacterRules::ParamsOf(*this)->Tools->BowLevels, Where(&BowLevel::Level, level));
    // A level without a row gives radius 0, which shrinks both collider and ring to nothing.
    const float radius = row ? row->BaseRadius : 0;
    _areaCollider->SetRadius(radius);
    _areaRenderer->RenderRadius(radius);
}

void CharacterBowBehaviour::StartShoot() {
    _animator->SetTrigger(ShootKey);
}

Task<> CharacterBowBehaviour::ShootAsync(Ref<SceneObject> enemy) {
    return _arrowPrefab.Instantiate<ArrowBehaviour>({}, _arrowParent->Position(), _arrowParent->Rotation())
        ->Render(enemy);
}

}  // namespace Borea
