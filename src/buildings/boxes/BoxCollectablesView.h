#pragma once

#include <string_view>
#include <vector>

#include "base/Task.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "framework/Framework.h"
#include "model/collectables/CollectableType.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Borea {

/// A decorative box of goods that pops in and out in steps of scale, and whose contents hop in place. Scenes drive
/// it, through animation events named like its operations.
class BoxCollectablesView final : public Component, public IAnimationEventListener {
public:
    /// How often each piece hops.
    static constexpr int CollectableJumpAppearCount = 1;

    /// One step of a show or hide.
    class ScaleAnimationVariant {
    public:
        void Describe(Fields& field);

        Vector3 FinalScale() const { return _finalScale; }
        float Duration() const { return _duration; }
        Ease EaseType() const { return _easeType; }
        bool IsParticleAppear() const { return _isParticleAppear; }
        const Ref<ParticleSystem>& Particle() const { return _particle; }
        bool ShouldStartCollectablesAnim() const { return _shouldStartCollectablesAnim; }

    private:
        Vector3 _finalScale = Vector3::One;
        float _duration = 0;
        Ease _easeType = Ease::OutQuad;
        bool _isParticleAppear = false;
        Ref<ParticleSystem> _particle;
        bool _shouldStartCollectablesAnim = false;
    };

    void Describe(Fields& field) override;

    CollectableType Type() const { return _type; }

    void ShowBoxImmediately();
    /// The box stays active, at no size.
    void HideBoxImmediately();
    /// Starts from nothing and goes on by itself.
    void ShowBox();
    Task<> HideBox();
    /// The steps one after another; a hop that a step starts overlaps the next.
    Task<> PlayAnimationSequence(std::vector<ScaleAnimationVariant> sequence);
    void AnimateCollectables();

    void OnAnimationEvent(std::string_view name) override;

private:
    CollectableType _type = CollectableType::None;
    std::vector<Ref<SceneObject>> _collectablesVisual;
    float _collectableFlyHeightMin = 0.1f;
    float _collectableFlyHeightMax = 0.3f;
    float _collectableFlyDuration = 0.2f;
    std::vector<ScaleAnimationVariant> _showAnimationSequence;
    std::vector<ScaleAnimationVariant> _hideAnimationSequence;
};

}  // namespace Borea
