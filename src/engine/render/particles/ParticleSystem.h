#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/IAnimatable.h"

namespace Engine {

struct Model;

/// Emits sprites or small models. Playing, stopping and the wind take the systems on the objects below along, so an
/// effect of several layers is one object.
class ParticleSystem final : public Renderer, public IAnimatable {
public:
    void Describe(Fields& field) override;

    /// A looping system that is emitting just goes on; any other starts again. Only while active and enabled.
    void Play();
    /// Stops emitting. The particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// True until it has stopped emitting and the last particle has gone.
    bool IsPlaying() const;

    void SetWindEnabled(bool enabled);

    /// These hold for this layer alone, and count for the first burst when set in the frame of `Play`.
    void SetBurstCount(int count) { _settings.Burst = count; }
    void SetRate(float particlesPerSecond) { _settings.Rate = particlesPerSecond; }
    /// In the object's own space.
    void SetArea(EmitterArea area, Vector3 size, Vector3 center = {});

    int ParticleCount() const { return static_cast<int>(_emitter.Particles().size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    /// "rate".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ParticleSystem>> Layers() const { return Owner().GetComponentsInChildren<ParticleSystem>(); }
    std::optional<bool> PlaysOnEnable() const;
    void PlayOwn();
    void Tick();
    ParticleLook LookInWorld(const Particle& particle, const Viewpoint& view) const;
    void SubmitModel(DrawList& list, const Particle& particle, const ParticleLook& look) const;

    ParticleSettings _settings;
    ParticleEmitter _emitter{_settings};
    std::shared_ptr<const Model> _model;
    /// Unless it is set here or on the layer above, a looping system does, and a one-shot waits for `Play`.
    std::optional<bool> _playsOnEnable;
    /// For weather: the area is kept this many metres in front of the camera, and particles wrap around inside it.
    std::optional<float> _cameraDistance;
    Subscription _tick;
};

}  // namespace Engine
