/*
 * Binds a door's parts and drives its animator by triggers, pairing the opening swing with its
 * sound.
 */
#include "objects/blockers/DoorBlockerBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/audio/IMultiChannelAudioService.h"

namespace Borea {

void DoorBlockerBehaviour::Describe(Fields& field) {
    // The base binds its own fields here; leaving the call out would leave them unbound.
    BlockerBehaviour::Describe(field);
    field("animator", _animator);
    field("sinkPoint", _sinkPoint);
    field.Required("openSound", _openSound);
}

void DoorBlockerBehaviour::Animate(std::string_view trigger) {
    _animator->ResetTrigger(trigger);
    _animator->SetTrigger(trigger);
}

void DoorBlockerBehaviour::SwingOpen() {
    Animate(OpenKey);
    Sounds().PlayTrack(_openSound, Owner());
}

}  // namespace Borea
