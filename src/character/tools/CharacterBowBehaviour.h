#pragma once

#include "character/tools/CharacterToolBehaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class SphereCollider;
}  // namespace Engine

namespace Borea {

class CircleAreaRenderer;

/// The bow, with its reach and its arrows. While it is out, the camera stands farther back.
class CharacterBowBehaviour final : public CharacterToolBehaviour {
public:
    void Describe(Fields& field) override;

    /// Draws the string.
    void StartShoot();
    /// Ends when the arrow has arrived.
    Task<> ShootAsync(Ref<SceneObject> enemy);

private:
    void OnInjectComplete() override;
    void OnInitialized() override { SetRadius(); }
    void OnSwitched(bool isActive) override;
    void LateUpdate() override;
    void SetRadius();

    Ref<Animator> _animator;
    Ref<SphereCollider> _areaCollider;
    Ref<SceneObject> _areaViewRoot;
    Ref<CircleAreaRenderer> _areaRenderer;
    Template _arrowPrefab;
    Ref<SceneObject> _arrowParent;
    Tween _sizeTweener;
};

}  // namespace Borea
