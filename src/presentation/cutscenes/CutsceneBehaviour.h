#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "framework/audio/AudioTrackType.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class TimelinePlayer;
}

namespace Borea {

/// The top component of a cutscene's template: a timeline with its own camera and sound.
class CutsceneBehaviour : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// The ids that it is played by.
    const std::vector<std::string>& Ids() const { return _ids; }
    const Ref<Engine::Camera>& Camera() const { return _camera; }
    /// Seconds until the sound starts.
    float AudioDelay() const { return _audioDelay; }
    Tarnis::AudioTrackType AudioTrackType() const { return _audioTrackType; }

    /// Plays the timeline to its end. Cancelled when the cutscene is destroyed first.
    virtual Task<> RenderAsync();
    /// For an introduction, which is given its building. Here it does nothing.
    virtual Task<> RenderAsync(Ref<SceneObject> target);

protected:
    TimelinePlayer& Director() const { return *_director; }

private:
    std::vector<std::string> _ids;
    Ref<TimelinePlayer> _director;
    Ref<Engine::Camera> _camera;
    float _audioDelay = 0;
    Tarnis::AudioTrackType _audioTrackType = AudioTrackType::None;
};

}  // namespace Borea
