#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "presentation/audio/InGameAudioType.h"

namespace Borea {

/// Plays a variant of one sound at the animation event "PlayAudio".
class AudioSimplePlaySignal final : public Component, public IAnimationEventListener {
public:
    void Describe(Fields& field) override;
    void OnAnimationEvent(std::string_view name) override;

    void PlayAudio() const;

private:
    InGameAudioType _audioType = InGameAudioType::None;
};

}  // namespace Borea
