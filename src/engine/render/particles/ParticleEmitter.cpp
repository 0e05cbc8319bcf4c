/*
 * Simulates particles without stepping them: a birth stores time, origin and velocity, and LookOf
 * computes the present state from the age. Advance moves the clock and the wind's drift, drops the
 * dead, then has EmitSince find the births that fell due and Emit draw their random values. The
 * drift is shared by all particles, so each origin is stored relative to it.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

using Base::Vector3;

constexpr float FullTurn = 2 * Base::Pi;
constexpr float WindChangePerSecond = 1;

/// How far a particle has come for each unit of its first speed, and for each unit of gravity.
struct Flight {
    float BySpeed;
    float ByGravity;
};

// Solves motion under drag in closed form. With drag 2 and age 1, speed counts for (1 - e^-2) / 2
// = 0.43 and gravity for (1 - 0.43) / 2 = 0.28, against 1 and 0.5 without drag. Near zero drag the
// divisions would lose precision, so the drag-free formula takes over.
Flight FlightAfter(float age, float drag) {
    if (drag < 0.01f) return {age, age * age / 2};
    const float coasted = (1 - std::exp(-drag * age)) / drag;
    return {coasted, (age - coasted) / drag};
}

/// A loop that never quite repeats, within 1 of the origin on each axis.
Vector3 Wander(float turns, float character) {
    const float angle = FullTurn * turns * (0.7f + 0.6f * character);
    return {std::sin(angle + 97 * character), 0, std::sin(0.77f * angle + 211 * character)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings)
    : _settings(settings), _random(Base::RandomSource::Current().NextBits()) {}

void ParticleEmitter::Start() {
    _isEmitting = true;
    _runTime = -_settings.Delay;
    _mustPrewarm = _settings.Prewarms && _particles.empty();
    // Live particles hold origins relative to the drift, so resetting it now would make them jump.
    if (!_particles.empty()) return;
    _drift = {};
    _windStrength = _windBlows;
}

void ParticleEmitter::Advance(float seconds, const Base::Matrix4& placement) {
    if (std::exchange(_mustPrewarm, false)) seconds += _settings.Life.Max;
    _time += seconds;
    _windStrength = Base::MoveTowards(_windStrength, _windBlows, seconds * WindChangePerSecond);
    _drift += _settings.Wind * (_windStrength * seconds);
    std::erase_if(_particles, [this](const Particle& particle) { return _time - particle.Birth >= particle.Life; });
    if (!_isEmitting) return;

    // `_runTime` moves on before EmitSince runs; the old value is passed along, and the births
    // between the two are due.
    EmitSince(std::exchange(_runTime, _runTime + seconds), placement);
    const float lastBirth = _settings.Rate > 0 ? _settings.Duration : 0;
    // A burst alone is over once the run time passes 0. At exactly 0 it has not been emitted yet,
    // hence `<=`.
    _isEmitting = _settings.Loops || _runTime <= lastBirth;
}

ParticleLook ParticleEmitter::LookOf(const Particle& particle) const {
    const auto age = static_cast<float>(_time - particle.Birth);
    const float share = age / particle.Life;
    const Flight flight = FlightAfter(age, _settings.Drag);

    ParticleLook look;
    look.Position = particle.Origin + _drift + particle.Velocity * flight.BySpeed;
    look.Position.Y -= _settings.Gravity * flight.ByGravity;
    if (_settings.Sway > 0) {
        look.Position +=
            Wander(age * _settings.SwayRate, particle.Character) * (_settings.Sway * Base::Clamp01(2 * share));
    }
    look.Size = particle.Size * _settings.SizeOverLife.Evaluate(share);
    look.Rotation = particle.Rotation + particle.Spin * age;
    look.Color = ColorAt(share);
    look.Color.A *= _settings.Alpha.Evaluate(share);
    if (const auto& tints = _settings.Tints; !tints.empty()) {
        // `Character` stays below 1, so the index stays below the number of tints: 0.5 with 3
        // tints picks index 1.
        look.Color = look.Color * tints[static_cast<size_t>(particle.Character * tints.size())];
    }
    return look;
}

Base::Bounds ParticleEmitter::Bounds() const {
    Base::Bounds origins{_particles.front().Origin, _particles.front().Origin};
    float topSpeedSquared = 0, topSize = 0;
    for (const Particle& particle : _particles) {
        origins.Encapsulate(particle.Origin);
        topSpeedSquared = std::max(topSpeedSquared, particle.Velocity.SqrMagnitude());
        topSize = std::max(topSize, particle.Size);
    }
    // The longest life stands in for every age. At top speed 3, life 2, gravity 1 and no drag,
    // flight alone reaches 3 * 2 + 1 * 2 = 8 to each side.
    const Flight flight = FlightAfter(_settings.Life.Max, _settings.Drag);
    const float growth = std::ranges::max(_settings.SizeOverLife.Keys(), {}, &AnimationCurve::Key::Value).Value;
    const float reach = std::sqrt(topSpeedSquared) * flight.BySpeed + std::abs(_settings.Gravity) * flight.ByGravity +
                        _settings.Sway + topSize * growth * std::max(_settings.Aspect, 1.f);
    return Base::Bounds::Around(origins.Center() + _drift, origins.Size() + Vector3::One * (2 * reach));
}

/// Each particle gets the age it would have had with no frames at all, so a stream is even at any frame rate.
void ParticleEmitter::EmitSince(double runTime, const Base::Matrix4& placement) {
    const double from = std::max(runTime, 0.0);
    const auto emitEvery = [&](double interval, double until, int count) {
        // Births lie on multiples of the interval, from `from` up to but not including `until`, so
        // consecutive frames neither miss nor repeat one. At rate 10, a frame from 0.25 to 0.45
        // emits at 0.3 and 0.4, with ages 0.15 and 0.05.
        for (double n = std::ceil(from / interval); n * interval < until; ++n) {
            for (int i = 0; i < count; ++i) Emit(static_cast<float>(_runTime - n * interval), placement);
        }
    };
    const double until = _settings.Loops ? _runTime : std::min<double>(_runTime, _settings.Duration);
    if (_settings.Burst > 0 && _settings.Duration > 0) emitEvery(_settings.Duration, until, _settings.Burst);
    if (_settings.Rate > 0) emitEvery(1.0 / _settings.Rate, until, 1);
}

void ParticleEmitter::Emit(float age, const Base::Matrix4& placement) {
    const float life = _settings.Life.At(Chance());
    if (age >= life || _particles.size() >= MaxParticles) return;

    const Vector3 offset = PointInArea();
    const Vector3 velocity =
        DirectionWithin(_settings.Spread) * _settings.Speed.At(Chance()) + offset.Normalized() * _settings.Outward;
    // Taking this off the origin cancels the drift from before the birth. With wind 2 at full
    // strength, drift 10 and age 0.5, the drift at birth was 9: a birth at 3 is stored as -6 and
    // now shows at 4, one metre downwind.
    const Vector3 driftAtBirth = _drift - _settings.Wind * (_windStrength * age);
    _particles.push_back({.Birth = _time - age,
                          .Life = life,
                          .Origin = placement.TransformPoint(_settings.AreaCenter + offset) - driftAtBirth,
                          .Velocity = placement.TransformVector(velocity),
                          .Size = _settings.Size.At(Chance()) * placement.Column(0).Magnitude(),
                          .Rotation = _settings.Rotation.At(Chance()),
                          .Spin = _settings.Spin.At(Chance()),
                          .Character = Chance()});
}

Vector3 ParticleEmitter::PointInArea() {
    const Vector3 half = _settings.AreaSize / 2;
    if (_settings.Area == EmitterArea::Box) return half * (Vector3{Chance(), Chance(), Chance()} * 2 - Vector3::One);
    if (_settings.Area == EmitterArea::Sphere) {
        const Vector3 direction = DirectionWithin(180);
        // Volume grows with the cube of the radius, so without the cube root particles would crowd
        // the centre. The disc's square root does the same for area.
        return half * direction * std::cbrt(Chance());
    }
    const float angle = FullTurn * Chance();
    const float radius = _settings.Area == EmitterArea::Ring ? 1 : std::sqrt(Chance());
    return half * Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
}

/// Even over the cap of the sphere around the settings' direction.
Vector3 ParticleEmitter::DirectionWithin(float spread) {
    // Equal steps in height cut equal areas from a sphere, so an even draw of the height gives an
    // even cap: a spread of 60 draws between 0.5 and 1.
    const float along = Base::LerpUnclamped(1.f, std::cos(spread * Base::DegreesToRadians), Chance());
    const float across = std::sqrt(std::max(0.f, 1 - along * along));
    const float angle = FullTurn * Chance();
    const Vector3 aroundUp{across * std::cos(angle), along, across * std::sin(angle)};
    return Base::Quaternion::FromToRotation(Vector3::Up, _settings.Direction) * aroundUp;
}

Base::Color ParticleEmitter::ColorAt(float share) const {
    const auto& colors = _settings.Colors;
    if (colors.size() < 2) return colors.empty() ? Base::Color::White : colors.front();
    const float place = share * (colors.size() - 1);
    // With three colours, share 0.75 gives place 1.5, halfway from the second to the third. At
    // share 1 the limit keeps index at 1, so that index + 1 is still the last colour.
    const size_t index = std::min(static_cast<size_t>(place), colors.size() - 2);
    return Lerp(colors[index], colors[index + 1], place - index);
}

/// From 0 up to 1.
float ParticleEmitter::Chance() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(_random.NextBits() >> 40) * 0x1p-24f;
}

}  // namespace Engine
