#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Borea {

/// On the smith's figure: passes each blow of his hammer, the clip's event "OnHit", to whoever answers the blows.
class SmithAnimationListener final : public Component, public IAnimationEventListener {
public:
    void OnHit();

private:
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace Borea
