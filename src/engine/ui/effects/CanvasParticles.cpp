/*
 * Simulates and paints short-lived sprites that start inside the widget's rectangle. `Play` emits
 * the burst at once and turns on the steady rate, which `Update` pays out in whole particles while
 * it moves and ages those in the air. `Paint` derives growth, shrinking and rotation from age and
 * angle, so none of that is stored. Time is unscaled throughout.
 */
#include "engine/ui/effects/CanvasParticles.h"

#include "engine/scene/Application.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/draw/SpritePainting.h"

namespace Engine {
namespace {

// Limits the particles alive and also the emission that can be owed after a long frame.
constexpr std::size_t MaxParticles = 256;
/// The parts of its life in which a particle grows in and shrinks away.
constexpr float GrowthShare = 0.15f, DeclineShare = 0.4f;

// Degrees run clockwise from up: 0 gives (0, 1) and 90 gives (1, 0).
Vector2 Turned(float degrees) {
    return {std::sin(degrees * DegreesToRadians), std::cos(degrees * DegreesToRadians)};
}

}  // namespace

void CanvasParticles::Describe(Fields& field) {
    field.Optional("sprite", _sprite);
    field("colors", _colors);
    field("rate", _rate);
    field("burst", _burst);
    field("life", _life);
    field("speed", _speed);
    field("direction", _direction);
    field("size", _size);
    field("spin", _spin);
    field("gravity", _gravity);
    field("additive", _additive);
    field("playOnEnable", _playOnEnable);
    // `Emit` picks a random index into the list, so it must hold at least one colour.
    if (_colors.empty()) throw ContentError("\"colors\" needs at least one colour");
}

void CanvasParticles::Play() {
    // With a rate of zero only the burst is let off. Playing again adds another burst to what is
    // still in the air.
    _emitting = _rate > 0;
    for (int i = 0; i < _burst; ++i) Emit();
}

void CanvasParticles::Paint(Painter& painter) {
    // A copy, since `Use` changes the current brush and every particle must start from the plane
    // as it was on entry.
    const Painter::Brush brush = painter.Current();
    const CanvasPlane& plane = brush.Plane;
    for (const Particle& particle : _particles) {
        const float progress = particle.Age / particle.Life;
        // At progress 0.8 the decline is SmoothStep(0.2 / 0.4), which is half size.
        const float presence = SmoothStep(progress / GrowthShare) * SmoothStep((1 - progress) / DeclineShare);
        const Vector2 up = Turned(particle.Angle) * presence;

        Painter::Brush own = brush;
        own.Snapped = false;
        own.Plane.Origin = plane.ToWorld(particle.Position);
        // The axes are turned clockwise and shortened by `presence` together, so the rectangle
        // below can keep the particle's full size. At 90 degrees the new up is the old right.
        own.Plane.Right = plane.Right * up.Y - plane.Up * up.X;
        own.Plane.Up = plane.Right * up.X + plane.Up * up.Y;
        painter.Use(own);
        const Vector2 half = Vector2::One * (particle.Size / 2);
        PaintSprite(painter, _sprite, Rect::Between(-half, half),
                    {.Tint = particle.Tint, .Blending = _additive ? Blend::Add : Blend::Over});
    }
}

void CanvasParticles::OnEnable() {
    if (_playOnEnable) Play();
}

void CanvasParticles::OnDisable() {
    Stop();
    // Without this, particles frozen in mid-air would go on when the widget is enabled again.
    _particles.clear();
}

void CanvasParticles::Update() {
    const float seconds = GameTime().UnscaledDelta;
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.Y -= _gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Removing the dead first makes room under the cap for new ones, and keeps `progress` below 1
    // in `Paint`.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (!_emitting) return;
    // Fractions carry over between frames: a rate of 30 at 1/60 second owes 0.5 a frame, so one is
    // born every second frame. The debt is paid down even when `Emit` finds no room, so nothing is
    // saved up for later.
    for (_owed = std::min<float>(_owed + _rate * seconds, MaxParticles); _owed >= 1; _owed -= 1) Emit();
}

void CanvasParticles::Emit() {
    if (_particles.size() >= MaxParticles) return;
    Particle& particle = _particles.emplace_back();
    particle.Position = PointIn(Rectangle().LocalRect(), {Draw({0, 1}), Draw({0, 1})});
    const Vector2 heading = Turned(Draw(_direction));
    particle.Velocity = heading * Draw(_speed);
    particle.Tint = _colors[_random.Next(static_cast<int>(_colors.size()))];
    particle.Size = Draw(_size);
    particle.Spin = Draw(_spin);
    particle.Life = Draw(_life);
}

float CanvasParticles::Draw(Vector2 range) {
    // The range {32, 48} with a draw of 0.25 gives 36.
    return Lerp(range.X, range.Y, static_cast<float>(_random.NextDouble()));
}

}  // namespace Engine
