/*
 * Records in the world who enters and leaves a building's area, and adjusts the sound to the floor
 * the character is on. Trigger events are dispatched as actions, and the audio and quest focus
 * then read the character's place back from the state, so the dispatch has to come before them.
 * Floor changes follow the same path from inside a render transition. Sound works as a pair:
 * StopInsideAudio restores the outdoor levels and PlayInsideAudio applies those of the current
 * floor.
 */
#include "buildings/interior/BuildingInsideBehaviour.h"

#include "base/Runtime.h"
#include "buildings/Presence.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/triggers/FloorTriggerBehaviour.h"
#include "presentation/audio/AudioTrackProperties.h"
#include "presentation/audio/IMultiChannelAudioService.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/render/IRenderService.h"
#include "quests/rules/QuestFocus.h"

namespace Borea {

namespace {

constexpr int GroundFloor = 1;

/// How much of the weather is heard through the walls.
constexpr float IndoorAmbientShare = 0.15f;

/// Empty for any other collider.
std::string SettlerIdOf(const Collider& collider) {
    const auto object = collider.Owner().GetComponent<IRenderObject>();
    return object && object->ObjectType() == ObjectType::Npc ? object->Id() : "";
}

/// Absent when what the quest points at is in the open, or cannot be indoors.
Shared<BuildingIndex> PlaceOf(const FocusTarget& target, const World& world) {
    switch (target.Type) {
        case ObjectType::Npc: return OrBlank(world.FindNpc(target.Id)).Building;
        case ObjectType::Source: return OrBlank(world.FindSource(target.Id)).Building;
        case ObjectType::Sink: return OrBlank(world.FindSink(target.Id)).Building;
        default: return nullptr;
    }
}

}  // namespace

void BuildingInsideBehaviour::AudioData::Describe(Fields& field) {
    field("floor", BuildingFloor);
    field("track", InsideAudio);
    field("disableMusic", DisableMusic);
    field("disableAmbient", DisableAmbient);
    field.Optional("root", InsideAudioRoot);
}

void BuildingInsideBehaviour::Describe(Fields& field) {
    field("collider", _collider);
    field("floors", _floors);
    field("audio", _insideBuildingData);
    field.Inject("_renderService", _renderService);
    field.Inject("_audioService", _audioService);
}

void BuildingInsideBehaviour::Initialize(WorldStore store, std::string id) {
    // The id must be set before the base call, because OnInitialized starts the audio and
    // CharacterPlace compares the recorded building with this id.
    _id = std::move(id);
    StoreBehaviour::Initialize(std::move(store));
}

void BuildingInsideBehaviour::OnInjectComplete() {
    _collider->TriggerEnterListener().Subscribe(this, &BuildingInsideBehaviour::OnEnter);
    _collider->TriggerExitListener().Subscribe(this, &BuildingInsideBehaviour::OnExit);
    _audioService->PlayAudioListener().Subscribe(this, &BuildingInsideBehaviour::OnTrackStarted);
    for (const auto& floor : _floors)
        floor->ActionListener().Subscribe(this, &BuildingInsideBehaviour::ChangeFloorAsync);
}

void BuildingInsideBehaviour::OnDisable() {
    // Gives music and ambience back their outdoor levels when the building goes away with the
    // character inside. Before initialization there is no state from which to read the locality's
    // tracks.
    if (Initialized() && !Runtime::Current().IsShuttingDown()) StopInsideAudio();
}

std::vector<FloorIndex> BuildingInsideBehaviour::Floors() const {
    return Map(_floors, &FloorTriggerBehaviour::Index);
}

Shared<BuildingIndex> BuildingInsideBehaviour::CharacterPlace() const {
    const Shared<BuildingIndex> place = Initialized() ? OrBlank(State()->Character).Building : nullptr;
    return place && place->Id == _id ? place : nullptr;
}

void BuildingInsideBehaviour::OnEnter(const Ref<Collider>& other) {
    if (!Initialized()) return;
    if (IsCharacter(*other)) {
        // A character already recorded here keeps its floor. Without this check, an enter event
        // for someone recorded on floor 2 would put them back on floor 1.
        if (CharacterPlace()) return;
        Dispatch(TriggerCompleted{_id});
        Dispatch(CharacterBuildingUpdated{_id, GroundFloor, true});
        FocusOnQuest();
        RefreshInsideAudio();
    } else if (const std::string settler = SettlerIdOf(*other); !settler.empty()) {
        // A settler already recorded in this building also keeps its floor, and no second action
        // is dispatched.
        if (OrBlank(OrBlank(State()->FindNpc(settler)).Building).Id == _id) return;
        Dispatch(NpcBuildingUpdated{settler, _id, GroundFloor, true});
    }
}

void BuildingInsideBehaviour::OnExit(const Ref<Collider>& other) {
    if (!Initialized()) return;
    if (IsCharacter(*other)) {
        Dispatch(CharacterBuildingUpdated::Empty());
        StopInsideAudio();
    } else if (const std::string settler = SettlerIdOf(*other); !settler.empty()) {
        Dispatch(NpcBuildingUpdated::Empty(settler));
    }
}

Task<> BuildingInsideBehaviour::ChangeFloorAsync(FloorContext context) {
    // The move and its two actions run inside the transition's callback, so the body and the
    // recorded place change together. The lambda holds its own copy of the context. The sound is
    // refreshed after the transition has been awaited, when the new floor is already recorded.
    co_await _renderService->DisplacementAsync([this, context] {
        const Vector3 position = context.Target->Position();
        const Quaternion rotation = context.Target->Rotation();
        context.Character->SetPosition(position);
        context.Character->SetRotation(rotation);
        Dispatch(PositionUpdated{AsPoint3(position), AsQuat(rotation)});
        Dispatch(CharacterBuildingUpdated{_id, context.Floor, true});
        FocusOnQuest();
    });
    RefreshInsideAudio();
}

void BuildingInsideBehaviour::FocusOnQuest() {
    const auto params = Params().Current<ParamsWrapper>();
    if (!params->Values->Default->AutoFocusInsideBuildings) return;

    const Shared<World> world = State();
    const auto quest = FirstOrDefault(OrBlank(params->Progress).Quests, HasId(OrBlank(world->Journal).ActiveQuestId));
    const FocusTarget target = quest ? QuestObjectTarget(*quest, *world) : FocusTarget{};
    const Shared<BuildingIndex> place = PlaceOf(target, *world);
    // Focuses only when the target is in the same building as the character; a target in the open
    // has no place and ends here too. The floor is not compared, so a target upstairs still gets
    // the focus.
    if (!place || place->Id != OrBlank(world->Character->Building).Id) return;
    _renderService->FocusAsync(target.Id, target.Type, true).Forget();
}

void BuildingInsideBehaviour::AddAvailabilityAudioFunc(int floor, std::function<bool()> isAvailable) {
    // The function must be callable, as it is invoked each time the floor's sound is checked.
    // Storing it changes nothing audible until the next refresh, so call RefreshInsideAudio when
    // the condition's result changes.
    _audioFloorAvailableData[floor] = std::move(isAvailable);
}

void BuildingInsideBehaviour::RefreshInsideAudio() {
    if (!Initialized()) return;
    // Stopping first removes the previous floor's track and its muting, which the new floor may
    // not share.
    StopInsideAudio();
    PlayInsideAudio();
}

const BuildingInsideBehaviour::AudioData* BuildingInsideBehaviour::AudioOf(int floor) const {
    // The first entry for a floor wins. The pointer refers into the vector and holds only while
    // that vector is unchanged.
    const auto found = std::ranges::find(_insideBuildingData, floor, &AudioData::BuildingFloor);
    return found == _insideBuildingData.end() ? nullptr : &*found;
}

bool BuildingInsideBehaviour::IsAudioAvailable(int floor) const {
    const auto found = _audioFloorAvailableData.find(floor);
    // A floor without a registered condition is always available.
    return found == _audioFloorAvailableData.end() || found->second();
}

AudioTrackType BuildingInsideBehaviour::MusicTrack() const {
    return _audioService->InGameAudioConfig().World().GetMusicTrack(State()->Locality);
}

AudioTrackType BuildingInsideBehaviour::AmbientTrack() const {
    return _audioService->InGameAudioConfig().World().GetAmbientTrack(State()->Locality);
}

void BuildingInsideBehaviour::SetVolumeShare(AudioTrackType track, float share) {
    const auto properties = TrackProperties(track);
    // The share is relative to the track's own maximum: 0.15 of a maximum of 0.8 gives 0.12. A
    // track without properties is set to 0.
    _audioService->SetAudioSourceVolume(track, properties ? share * properties->MaxVolume : 0);
}

void BuildingInsideBehaviour::PlayInsideAudio() {
    const Shared<BuildingIndex> place = CharacterPlace();
    if (!place) return;

    const AudioData* data = AudioOf(place->Floor);
    // Music is muted only while the floor's own sound may play, so an unavailable sound leaves the
    // music on. The ambience below is lowered in either case, even on a floor without an entry.
    if (data && IsAudioAvailable(place->Floor)) {
        _audioService->PlayTrackLooped(data->InsideAudio, data->InsideAudioRoot);
        if (data->DisableMusic) SetVolumeShare(MusicTrack(), 0);
    }
    SetVolumeShare(AmbientTrack(), data && data->DisableAmbient ? 0 : IndoorAmbientShare);
}

void BuildingInsideBehaviour::StopInsideAudio() {
    // Covers every floor and not just the current one, because the recorded place may already have
    // changed or been cleared. Music is raised only if some floor can mute it; ambience is always
    // raised, since PlayInsideAudio always lowers it.
    for (const AudioData& data : _insideBuildingData) _audioService->StopTrack(data.InsideAudio);
    if (Any(_insideBuildingData, &AudioData::DisableMusic)) SetVolumeShare(MusicTrack(), 1);
    SetVolumeShare(AmbientTrack(), 1);
}

void BuildingInsideBehaviour::OnTrackStarted(AudioTrackType track) {
    const Shared<BuildingIndex> place = CharacterPlace();
    const AudioData* data = place ? AudioOf(place->Floor) : nullptr;
    if (!data) return;

    // A music or ambient track that starts while the character is inside would be heard despite
    // the floor's muting, so the conditions of PlayInsideAudio are applied to it again.
    const bool isMutedMusic = track == MusicTrack() && data->DisableMusic && IsAudioAvailable(place->Floor);
    const bool isMutedAmbient = track == AmbientTrack() && data->DisableAmbient;
    if (isMutedMusic || isMutedAmbient) _audioService->SetAudioSourceVolume(track, 0, true);
}

}  // namespace Borea
