#pragma once

#include <vector>

#include "base/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Sparkles, confetti or snow, born anywhere in its rectangle and drawn in its place among the widgets.
class CanvasParticles final : public Widget {
public:
    void Describe(Fields& field) override;

    /// Lets off the burst and starts the steady emission.
    void Play();
    /// Ends the emission. What is in the air lives on.
    void Stop() { _emitting = false; }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vector2 Position, Velocity;
        Color Tint;
        float Size = 0, Angle = 0, Spin = 0, Age = 0, Life = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Emit();
    float Draw(Vector2 range);

    Sprite _sprite;
    std::vector<Color> _colors{Color::White};
    /// Particles a second, and at the start.
    float _rate = 0;
    int _burst = 0;
    /// Least and greatest. Directions are degrees clockwise from up.
    Vector2 _life{0.8f, 1.2f}, _speed, _direction{0, 360}, _size{32, 48}, _spin;
    float _gravity = 0;
    bool _additive = false;
    bool _playOnEnable = true;

    bool _emitting = false;
    float _owed = 0;
    std::vector<Particle> _particles;
    /// Its own, so that decoration does not disturb the game's draws.
    Random _random{1};
};

}  // namespace Engine
