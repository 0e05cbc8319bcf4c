#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Animator;
}

namespace Borea {

/// Now and then fires one of the idle triggers of the animator on its object.
class IdleAnimationSwitcher : public Component {
public:
    void Describe(Fields& field) override;

private:
    void Start() override;
    void ScheduleSwitch();
    void Switch();

    float _minIdleDelay = 6;
    float _maxIdleDelay = 18;
    std::vector<std::string> _idleTriggers{"Idle1", "Idle2", "Idle3", "Idle4", "Idle5",
                                           "Idle6", "Idle7", "Idle8", "Idle9"};

    Ref<Animator> _animator;
};

/// The archaeologist's idle habits.
class ArcheologistIdleAnimationSwitcher final : public IdleAnimationSwitcher {};

/// The mayor's idle habits.
class MayordleAnimationSwitcher final : public IdleAnimationSwitcher {};

}  // namespace Borea
