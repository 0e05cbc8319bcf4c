/*
 * Opens a door's leaves when the first person enters its trigger and closes them when the last one
 * leaves. The enter and exit handlers share one counter, and Swing turns all leaves together and
 * plays the matching sound at the door.
 */
#include "buildings/interior/BuildingDoorBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "objects/Presence.h"
#include "presentation/audio/InGameAudioConfig.h"

namespace Borea {

namespace {

bool IsPerson(const Collider& collider) {
    return IsCharacter(collider) || collider.Tag() == "Npc";
}

}  // namespace

void BuildingDoorItem::Describe(Fields& field) {
    field("leaf", Transform);
    field("closeAngle", CloseAngle);
    field("openAngle", OpenAngle);
}

void BuildingDoorBehaviour::Describe(Fields& field) {
    field("collider", _collider);
    field("items", _items);
    field.Inject("_audioService", _audioService);
}

void BuildingDoorBehaviour::Start() {
    _collider->TriggerEnterListener().Subscribe(this, &BuildingDoorBehaviour::OnEnter);
    _collider->TriggerExitListener().Subscribe(this, &BuildingDoorBehaviour::OnExit);
}

void BuildingDoorBehaviour::OnEnter(const Ref<Collider>& other) {
    if (!IsPerson(*other)) return;
    ++_triggersCounter;
    Swing(true);
}

void BuildingDoorBehaviour::OnExit(const Ref<Collider>& other) {
    // The person check comes first, so other colliders never lower the count. With two people
    // inside, the first exit takes it from 2 to 1 and the door stays open; the second reaches 0
    // and closes it.
    if (IsPerson(*other) && --_triggersCounter <= 0) Swing(false);
}

void BuildingDoorBehaviour::Swing(bool open) {
    // A swing still running would fight the new one over the same leaves when the direction
    // changes.
    _sequence.Kill();
    Sequence swing = Tweens::NewSequence(this);
    for (const BuildingDoorItem& item : _items) {
        const Vector3 angles{0, open ? item.OpenAngle : item.CloseAngle, 0};
        swing.Join(Tweens::LocalRotate(item.Transform, angles, Duration).SetEase(Ease::OutBack));
    }
    _sequence = swing;

    const InGameAudioType sound =
        open ? PlayedByCode<InGameAudioType::DoorOpen> : PlayedByCode<InGameAudioType::DoorClose>;
    _audioService->PlayTrack(_audioService->InGameAudioConfig().World().GetRandomTrack(sound), Owner());
}

}  // namespace Borea
