#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/audio/AudioTrackType.h"
#include "presentation/render/FloorIndex.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class FloorTriggerBehaviour;
class IRenderService;
struct BuildingIndex;
struct FloorContext;

/// The rooms of a building: records who is in them, moves the character between floors and changes what is heard.
class BuildingInsideBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(WorldStore store, std::string id);

    std::vector<FloorIndex> Floors() const;

    /// The rooms: whoever enters it is recorded as inside this building.
    const Ref<Collider>& Area() const { return _collider; }

    /// The floor's own sound plays only while the condition holds. Replaces any earlier one.
    void AddAvailabilityAudioFunc(int floor, std::function<bool()> isAvailable);
    void RefreshInsideAudio();

private:
    /// What is heard on one floor.
    struct AudioData {
        int BuildingFloor = 1;
        AudioTrackType InsideAudio{};
        bool DisableMusic = false;
        bool DisableAmbient = false;
        Ref<SceneObject> InsideAudioRoot;

        void Describe(Fields& field);
    };

    void OnInjectComplete() override;
    void OnInitialized() override { PlayInsideAudio(); }
    void OnDisable() override;

    /// Absent unless the character is in this building.
    Shared<BuildingIndex> CharacterPlace() const;
    void OnEnter(const Ref<Collider>& other);
    void OnExit(const Ref<Collider>& other);
    Task<> ChangeFloorAsync(FloorContext context);
    void FocusOnQuest();

    const AudioData* AudioOf(int floor) const;
    bool IsAudioAvailable(int floor) const;
    AudioTrackType MusicTrack() const;
    AudioTrackType AmbientTrack() const;
    void SetVolumeShare(AudioTrackType track, float share);
    void PlayInsideAudio();
    void StopInsideAudio();
    void OnTrackStarted(AudioTrackType track);

    Ref<Collider> _collider;
    std::vector<Ref<FloorTriggerBehaviour>> _floors;
    std::vector<AudioData> _insideBuildingData;
    Service<IRenderService> _renderService;
    Service<IMultiChannelAudioService> _audioService;
    std::string _id;
    std::map<int, std::function<bool()>> _audioFloorAvailableData;
};

}  // namespace Borea
