/*
 * Relays two named animation events to the particle systems listed in the scene data and ignores
 * other names. Play and Stop are public as well, so code can call them without an event.
 */
#include "presentation/cutscenes/AnimationParticlePlayer.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Borea {

void AnimationParticlePlayer::Describe(Fields& field) {
    field("particleSystems", _particleSystems);
}

void AnimationParticlePlayer::OnAnimationEvent(std::string_view name) {
    if (name == "Play") Play();
    if (name == "Stop") Stop();
}

void AnimationParticlePlayer::Play() const {
    for (const auto& particles : _particleSystems) particles->Play();
}

void AnimationParticlePlayer::Stop() const {
    for (const auto& particles : _particleSystems) particles->Stop();
}

}  // namespace Borea
