#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"
#include "model/buildings/BuildingType.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Borea {

class BuildingAudioBehaviour;
class BuildingFrameAppearBehaviour;
class BuildingFrameBehaviour;
class BuildingItemAppearBehaviour;

enum class BuildingEffectState { None, Appear, Idle, Active, Work, Construct };

/// Animates a building's model: its appearance piece by piece, and its steady looks.
class BuildingEffectsBehaviour final : public Component {
public:
    /// Seconds between two pieces.
    static constexpr float AppearDelay = 0.065f;

    /// The animators' flags.
    static constexpr std::string_view WorkKey = "Working";
    static constexpr std::string_view ConstructKey = "Construct";

    void Describe(Fields& field) override;

    /// Drops the pieces in, bounces the finished model, and ends in the look of the state.
    Task<> AppearAsync(ConstructionType constructionType, BuildingState unlockType);

    /// The finished model that bounces in last; without it there is no final animation.
    const Ref<BuildingItemAppearBehaviour>& BaseItem() const { return _baseBehaviour; }

    /// While it appears, the steady looks cannot be set.
    bool IsBusy() const { return _isPlayEffect; }

    /// The finished model starts its bounce. A late subscriber hears of it too.
    Observable<> FinalAnimationStartedListener() const { return _onFinalAnimationStartedSubject; }

    /// Drops in the frame of that level, and hides it again.
    Task<> UpgradeAsync(int level);

    void Idle() { SetSteadyLook(BuildingEffectState::Idle); }
    void Active() { SetSteadyLook(BuildingEffectState::Active); }
    void Work() { SetSteadyLook(BuildingEffectState::Work); }
    void Construct() { SetSteadyLook(BuildingEffectState::Construct); }

    /// The look of a building in that state that is not working. One that is not built has none.
    void Rest(BuildingState state);

private:
    using Frame = std::vector<Ref<BuildingFrameAppearBehaviour>>;

    void SetSteadyLook(BuildingEffectState state);
    void SetActiveView(bool isBase);
    void SetState(BuildingEffectState state);
    Frame SelectFrame(int level);

    Ref<SceneObject> _baseRoot;
    Ref<SceneObject> _frameRoot;
    Ref<BuildingAudioBehaviour> _audioBehaviour;
    Ref<BuildingItemAppearBehaviour> _baseBehaviour;
    std::vector<Ref<BuildingItemAppearBehaviour>> _itemBehaviours;

    /// By level; the first is that of the appearance. One frame may serve several levels.
    std::vector<Ref<BuildingFrameBehaviour>> _frameLevels;

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<ParticleSystem>> _idleParticles;
    std::vector<Ref<ParticleSystem>> _workParticles;
    Ref<SceneObject> _constructionFx;
    Ref<Animator> _frameAnimator;

    bool _isPlayEffect = false;
    ReplaySubject<> _onFinalAnimationStartedSubject;
};

}  // namespace Borea
