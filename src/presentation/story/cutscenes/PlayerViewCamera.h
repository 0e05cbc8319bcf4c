#pragma once

#include "engine/animation/cameras/ICameraSource.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Borea {

/// Gives a timeline the shot of the game's own camera, so that a cutscene can leave from it and return to it.
class PlayerViewCamera final : public Component, public ICameraSource {
public:
    /// None outside a world scene.
    std::optional<CameraShot> Shot() override;
};

}  // namespace Borea
