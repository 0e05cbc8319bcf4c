#pragma once

#include <optional>

#include "framework/audio/AudioTrackType.h"
#include "model/buildings/BuildingType.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class BuildingAudioConfig;
class BuildingBehaviour;

/// Plays the sounds that the audio configuration lists for a kind of building. It is silent until it is bound.
class BuildingAudioBehaviour : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Starts the idle sound.
    void Initialize(const Ref<BuildingBehaviour>& building, WorldStore store);

    void Build();
    void PlayUpgradeAudio();
    virtual void Work(bool active) { _isWorking = active; }

    /// The sound of one stroke of work.
    void PlayAudioOnce();

protected:
    void OnDisable() override;
    bool IsWorking() const { return _isWorking; }
    void StartWorkingSound();
    void StopWorkingSounds();

private:
    const BuildingAudioConfig& Config() const;
    void PlayHere(std::optional<AudioTrackType> track);
    void SetRange(AudioTrackType track);

    Ref<SceneObject> _idleAudioRoot;
    Service<IMultiChannelAudioService> _audioService;
    BuildingType _type = BuildingType::None;
    bool _isWorking = false;
};

}  // namespace Borea
