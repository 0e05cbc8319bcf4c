/*
 * Sweeps a slanted, soft-edged band of light across the `Image` on the same object, then rests for
 * the pause. `Paint` works out the band's place from the unscaled clock and `_startedAt`, so
 * nothing needs updating between frames.
 */
#include "engine/ui/effects/Shine.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {
namespace {

/// The band leans a little, like a reflection.
constexpr Vector2 Heading{0.92f, -0.39f};

}  // namespace

void Shine::Describe(Fields& field) {
    field("color", _color);
    field("width", _width);
    field("duration", _duration);
    field("pause", _pause);
    field("playing", _playing);
}

void Shine::Play() {
    _playing = true;
    _startedAt = GameTime().UnscaledNow;
}

void Shine::Paint(Painter& painter) {
    // Progress of 1 or more is the pause. With the defaults, 2.65 seconds wrap at 2.3 to 0.35, and
    // 0.35 / 0.7 puts the band in the middle.
    const auto progress =
        static_cast<float>(std::fmod(GameTime().UnscaledNow - _startedAt, _duration + _pause) / _duration);
    if (!_playing || !_image || progress >= 1) return;

    const Rect area = Rectangle().LocalRect();
    // The rectangle's extent along `Heading` plus the band's width, so a sweep starts and ends
    // with the band just outside. 200 by 100 with width 110 gives 184 + 39 + 110 = 333.
    const float span = area.Width * Heading.X - area.Height * Heading.Y + _width;
    const Vector2 middle = area.Center() + Heading * (span * (progress - 0.5f));
    const Painter::CutScope scope{painter};
    // Two facing cuts leave the band, each fading over a third of it. `scope` takes them back on
    // return.
    painter.Cut(middle - Heading * (_width / 2), Heading, _width / 3);
    painter.Cut(middle + Heading * (_width / 2), -Heading, _width / 3);
    _image->PaintHighlight(painter, _color);
}

void Shine::Awake() {
    _image = Owner().GetComponent<Image>();
    if (_playing) Play();
}

}  // namespace Engine
