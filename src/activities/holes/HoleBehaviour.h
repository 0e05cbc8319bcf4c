#pragma once

#include "character/sensing/Targets.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Borea {

struct Hole;
class HoleBehaviour;

/// Plays "Complete" as the hole is dug, and rests in "Completed" when it was dug before the world was built.
class HoleStatesBehaviour final : public StoreBehaviour {
public:
    static constexpr std::string_view Complete = "Complete";
    static constexpr std::string_view Completed = "Completed";

    void Describe(Fields& field) override;
    void Initialize(HoleBehaviour& hole, WorldStore store);
    const Ref<Animator>& HoleAnimator() const { return _animator; }

private:
    void RefreshVisual(const Shared<Hole>& hole);
    void OnComplete();

    Ref<Animator> _animator;
    bool _isCompletePlaying = false;
};

/// The hint over a hole while the character stands at it with the dig shovel.
class HoleUiNearCharacterBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(HoleBehaviour& hole, WorldStore store);

protected:
    void OnInitialized() override;

private:
    void OnColliderEnter(const Ref<Collider>& other);
    void OnColliderExit(const Ref<Collider>& other);
    void RefreshVisual();

    /// On an object that stays active, the hole itself.
    Ref<Collider> _collider;
    Ref<SceneObject> _view;
    std::string _holeId;
    Shared<Hole> _hole;
    bool _isCharacterInsideCollider = false;
};

/// Shows what a dug hole gave, shortly after the dig.
class HoleRewardOverlayBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(HoleBehaviour& hole, WorldStore store);

private:
    Task<> OnComplete(std::string type);

    float _showDelay = 0.3f;
};

/// A spot that the character digs with the dig shovel, once, for the reward of its kind.
class HoleBehaviour final : public StoreBehaviour, public IHoleTarget {
public:
    void Describe(Fields& field) override;

    std::string Id() const override { return _id; }
    Borea::ObjectType ObjectType() const override { return ObjectType::DigHole; }
    Ref<SceneObject> Parent() const override { return Ref(&Owner()); }
    std::string Type() const override { return _type; }
    bool Completed() const override;
    void StartDig() override;
    void CompleteDig() override;

    Observable<Ref<HoleBehaviour>> CompleteListener() const { return _onCompleteSubject; }
    const Ref<HoleStatesBehaviour>& StatesBehaviour() const { return _statesBehaviour; }
    const Ref<HoleUiNearCharacterBehaviour>& Hint() const { return _uiNearCharacterBehaviour; }
    /// This hole's record; absent until it has one.
    Observable<Shared<Hole>> HoleListener() const;

protected:
    void OnInitialized() override;

private:
    Ref<HoleRewardOverlayBehaviour> _rewardOverlayBehaviour;
    Ref<HoleStatesBehaviour> _statesBehaviour;
    Ref<HoleUiNearCharacterBehaviour> _uiNearCharacterBehaviour;
    Ref<ParticleSystem> _completeVfx;
    std::string _type;
    std::string _id;
    Subject<Ref<HoleBehaviour>> _onCompleteSubject;
};

}  // namespace Borea
