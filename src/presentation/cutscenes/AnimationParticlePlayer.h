#pragma once

#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

/// Starts and stops particles at the animation events "Play" and "Stop".
class AnimationParticlePlayer final : public Component, public IAnimationEventListener {
public:
    void Describe(Fields& field) override;
    void OnAnimationEvent(std::string_view name) override;

    void Play() const;
    void Stop() const;

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace Borea
