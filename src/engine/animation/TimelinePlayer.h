#pragma once

#include <memory>

#include "engine/animation/cameras/ICameraSource.h"
#include "engine/scene/Component.h"

namespace Engine {

class TimelinePlayback;
struct Timeline;

/// Plays a timeline on the objects below it. A `CameraDriver` whose source it is shows the timeline's camera track.
class TimelinePlayer final : public Component, public ICameraSource {
public:
    void Describe(Fields& fields) override;

    /// Starts from the beginning and shows the first moment at once. Only while active and enabled.
    void Play();
    void Stop();

    /// True from `Play` until the end is reached, it is stopped or it is disabled.
    bool IsPlaying() const { return _playback != nullptr; }
    float Time() const { return _time; }
    float Duration() const;

    std::optional<CameraShot> Shot() override;

private:
    void Start() override;
    void OnDisable() override { Stop(); }

    void Tick();

    std::shared_ptr<const Timeline> _timeline;
    bool _playsOnStart = false;
    /// Shared, so that a frame can finish although a signal stopped it.
    std::shared_ptr<TimelinePlayback> _playback;
    Subscription _tick;
    float _time = 0;
};

}  // namespace Engine
