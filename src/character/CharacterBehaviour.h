#pragma once

#include "world/store/StoreBehaviour.h"

namespace Engine {
class Joystick;
}

namespace Borea {

class CharacterAnimationBehaviour;
class CharacterMovementBehaviour;
class CharacterNavigationBehaviour;
class IMultiChannelAudioService;
class ITutorialService;
class SinkBehaviour;

/// The character has entered or left a delivery point.
struct SinkContact {
    Ref<SinkBehaviour> Sink;
    bool Entered = false;
};

/// The player's character, on the object tagged "Character". It ties its parts together and is their store.
class CharacterBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    // TODO(character): pass on what the sensing part reports.
    Observable<SinkContact> SinkListener() const { return Observable<SinkContact>::Never(); }
    /// Whether it stands in the warmth of the lit bonfire: at once, then each change.
    Observable<bool> NearBonfireListener() const { return Observable<bool>::Never(); }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void FixedUpdate() override;
    void OnWalkingChanged(bool walking);

    Ref<Joystick> _joystick;
    Ref<CharacterAnimationBehaviour> _animation;
    Ref<CharacterMovementBehaviour> _movement;
    Ref<CharacterNavigationBehaviour> _navigation;
    Service<IMultiChannelAudioService> _audioService;
    Service<ITutorialService> _tutorialService;
};

}  // namespace Borea
