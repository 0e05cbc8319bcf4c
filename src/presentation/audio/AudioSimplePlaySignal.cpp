/*
 * Turns an animation event into a sound: the name picks out the event, the world config draws a
 * track for the set type, and the shared audio service plays it.
 */
#include "presentation/audio/AudioSimplePlaySignal.h"

#include "engine/scene/Fields.h"
#include "presentation/audio/MultiChannelAudioService.h"

namespace Borea {

void AudioSimplePlaySignal::Describe(Fields& field) {
    field.Required("audioType", _audioType);
}

void AudioSimplePlaySignal::OnAnimationEvent(std::string_view name) {
    if (name == "PlayAudio") PlayAudio();
}

void AudioSimplePlaySignal::PlayAudio() const {
    MultiChannelAudioService& audio = *MultiChannelAudioService::Instance();
    audio.PlayTrack(audio.InGameAudioConfig().World().GetRandomTrack(_audioType));
}

}  // namespace Borea
