/*
 * Advances one playback by the frame time until the timeline's length is reached. Signals can call
 * Play or Stop while a frame is being shown, so methods that move the playback hold their own
 * reference to it.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/TimelinePlayback.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {

void TimelinePlayer::Describe(Fields& fields) {
    std::string timeline;
    fields.Required("timeline", timeline);
    fields("playOnStart", _playsOnStart);
    if (!fields.IsReading()) return;

    _timeline = AnimationLibrary::Current().Timeline(timeline);
    TimelinePlayback::Verify(*_timeline, Owner());
}

void TimelinePlayer::Play() {
    Stop();
    if (!IsActiveAndEnabled() || !_timeline) return;

    const auto playback = _playback = std::make_shared<TimelinePlayback>(_timeline, Owner());
    _time = 0;
    _tick = App().Add(Phase::Animation, [this] { Tick(); });
    // Comes last, so that a signal at time 0 that calls Stop finds both the playback and the tick
    // to end.
    playback->MoveTo(0);
}

void TimelinePlayer::Stop() {
    _tick.Dispose();
    // The member is cleared first, so a mixer that calls Stop again finds nothing to do.
    if (const auto playback = std::exchange(_playback, nullptr)) playback->Stop();
}

float TimelinePlayer::Duration() const {
    return _timeline ? _timeline->Duration() : 0;
}

std::optional<CameraShot> TimelinePlayer::Shot() {
    return _playback ? _playback->Shot() : std::nullopt;
}

void TimelinePlayer::Start() {
    if (_playsOnStart) Play();
}

void TimelinePlayer::Tick() {
    const auto playback = _playback;
    _time = std::min(_time + GameTime().Delta, Duration());
    // A failing track must not keep a cutscene playing for ever.
    Guarded([&] { playback->MoveTo(_time); });
    // A signal may have started a new play, which must not be ended in place of the old one.
    if (_time >= Duration() && _playback == playback) Stop();
}

}  // namespace Engine
