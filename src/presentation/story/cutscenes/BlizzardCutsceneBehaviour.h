#pragma once

#include "engine/animation/AnimationEvents.h"
#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Borea {

class IWorldService;

/// The storm that wrecks the town. Its timeline sends `OnFireDisable` at the moment the fire goes out.
class BlizzardCutsceneBehaviour final : public CutsceneBehaviour, public IAnimationEventListener {
public:
    void Describe(Fields& field) override;
    void OnAnimationEvent(std::string_view name) override;

private:
    /// Applies the story event of the quest that this cutscene follows, if there is one.
    void OnFireDisable();

    Service<IWorldService> _worldService;
};

}  // namespace Borea
