#pragma once

#include <vector>

#include "base/Subject.h"
#include "settlers/NpcStoreBehaviour.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class NpcBehaviour;
class NpcViewBehaviour;
class RopeEffectsBehaviour;

/// The rescue of a settler from the ice: the rope, the drag to a fire and the thaw.
class NpcFrozenBehaviour final : public NpcStoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(NpcBehaviour& npc);

    /// Does nothing unless the settler is frozen, nothing stands between the two, and the character carries the price.
    void AttachRopeToCharacter(const Ref<SceneObject>& character);
    /// Slides the block up to the fire and starts the thaw. A call while it slides does nothing.
    Task<> Deliver(Ref<SceneObject> fire);

private:
    void OnInitialized() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnFrozenStateUpdated(NpcState state);
    void OnBonfireUpdated();
    void ShowJoint(int index);
    void SetFrost(float frost);
    bool Sees(const SceneObject& character) const;
    bool IsOnRope() const { return _character && _activeJoint; }
    /// Stores where the block has come to rest.
    void UpdatePosition(bool isMoving);
    void Pull();
    void Unsnag(float stretch);
    bool IsClearAtFullSize() const;
    void EndSlip();
    void Untie();

    Task<> Unfreeze();
    Task<> UnfreezeFromTemporaryWorld();
    Task<> MeltAsync();
    Task<> UnfreezeAnimation();
    void PlayThanks();

    Ref<RigidBody> _rb;
    Ref<SceneObject> _iceModel;
    Ref<Collider> _iceCollider;
    Ref<ParticleSystem> _waterSplash, _iceCubeSteam;
    /// The snow that the block throws up while it slides.
    Ref<ParticleSystem> _dragVfx;
    Ref<LineRenderer> _ropeRenderer;
    Ref<RopeEffectsBehaviour> _ropeEffects;
    /// Around the block; the one nearest to the character takes the rope.
    std::vector<Ref<RigidBody>> _joints;
    /// Added to the height of both ends of the rope.
    float _ropeYOffset = 0.75f;
    /// The rope pulls beyond this length, with `_followSpeed` newtons for each metre more.
    float _ropeDistance = 2;
    float _followSpeed = 100;
    /// The emission of a body in the ice.
    Color _frozenGlow = Color::Black;
    Service<IMultiChannelAudioService> _audioService;
    Service<ITutorialService> _tutorialService;

    NpcType _type = NpcType::None;
    Ref<NpcViewBehaviour> _view;
    /// Both are set while the rope is tied.
    Ref<SceneObject> _character;
    Ref<RigidBody> _activeJoint;
    ReactiveProperty<bool> _movingProperty;
    /// The bends of the way to the character that the rope runs round, and the physics steps until it is looked for
    /// again.
    std::vector<Vector3> _way;
    int _stepsToWay = 0;
    /// Physics steps that the rope has pulled the block hard without moving it.
    int _heldSteps = 0;
    /// While the block slips through narrower than it is.
    bool _isSlipping = false;
    float _fullRadius = 0;
    bool _isDelivering = false;
    bool _isThawing = false;
};

}  // namespace Borea
