#pragma once

#include "world/store/StoreBehaviour.h"

namespace Engine {
class Joystick;
}

namespace Tarnis {
class IVeloraService;
}

namespace Borea {

class ICutscenesService;
class IRenderService;

/// Keeps the joystick from steering while an advert, an overlay, a camera flight or a cutscene has the player's eye.
class JoystickBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnLockChanged(bool locked);
    void OnAdDisplayed(const std::string& type);

    Ref<Joystick> _joystick;
    Service<IRenderService> _renderService;
    Service<ICutscenesService> _cutscenesService;
    Service<IVeloraService> _veloraService;
};

}  // namespace Borea
