#pragma once

#include "buildings/audio/BuildingAudioBehaviour.h"
#include "engine/animation/AnimationEvents.h"

namespace Borea {

/// Loops a sound while the building works, and plays a stroke at its model's event "PlayAudioOnce".
class CommonBuildingAudioBehaviour final : public BuildingAudioBehaviour, public IAnimationEventListener {
public:
    void Work(bool active) override {
        BuildingAudioBehaviour::Work(active);
        active ? StartWorkingSound() : StopWorkingSounds();
    }

    void OnAnimationEvent(std::string_view name) override {
        if (name == "PlayAudioOnce") PlayAudioOnce();
    }
};

}  // namespace Borea
