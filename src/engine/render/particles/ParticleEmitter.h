#pragma once

#include <vector>

#include "base/Random.h"
#include "engine/render/particles/ParticleSettings.h"

namespace Engine {

/// A particle as it was born. Everything else follows from its age, so one that nobody sees costs nothing.
struct Particle {
    double Birth = 0;
    float Life = 1;
    /// Where it would have been born had the wind blown it there since the emitter started.
    Base::Vector3 Origin;
    Base::Vector3 Velocity;
    float Size = 1;
    float Rotation = 0;
    float Spin = 0;
    /// From 0 to 1; sets it apart in sway, tint and tumble.
    float Character = 0;
};

/// A particle as it is now.
struct ParticleLook {
    Base::Vector3 Position;
    float Size = 1;
    float Rotation = 0;
    Base::Color Color;
};

/// The births and deaths of one system's particles. It needs no scene and no graphics device.
class ParticleEmitter {
public:
    /// No system holds more than this; what would exceed it is not born.
    static constexpr size_t MaxParticles = 1000;

    /// The settings outlive the emitter and may change at any time.
    explicit ParticleEmitter(const ParticleSettings& settings);

    /// Starts emitting from the beginning. Particles that are alive stay.
    void Start();
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    /// The wind rises and falls over about a second.
    void SetWindBlowing(bool blows) { _windBlows = blows; }

    bool IsEmitting() const { return _isEmitting; }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }

    /// `placement` takes the area into the particles' space.
    void Advance(float seconds, const Base::Matrix4& placement);

    const std::vector<Particle>& Particles() const { return _particles; }
    ParticleLook LookOf(const Particle& particle) const;
    /// Holds every particle wherever it may fly. Only while there are any.
    Base::Bounds Bounds() const;

private:
    /// Emits what falls due up to the present `_runTime`.
    void EmitSince(double runTime, const Base::Matrix4& placement);
    void Emit(float age, const Base::Matrix4& placement);
    Base::Vector3 PointInArea();
    Base::Vector3 DirectionWithin(float spread);
    Base::Color ColorAt(float share) const;
    float Chance();

    const ParticleSettings& _settings;
    Base::RandomSource _random;
    std::vector<Particle> _particles;
    double _time = 0;
    /// Seconds since the start, less the delay.
    double _runTime = 0;
    bool _isEmitting = false;
    bool _mustPrewarm = false;
    bool _windBlows = true;
    float _windStrength = 1;
    /// How far the wind has carried the air.
    Base::Vector3 _drift;
};

}  // namespace Engine
