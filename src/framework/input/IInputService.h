#pragma once

#include "framework/Framework.h"

namespace Engine {
class EventSystem;
}

namespace Tarnis {

/// The switch for all touch input on the interface.
class IInputService {
public:
    virtual ~IInputService() = default;

    virtual EventSystem& Default() const = 0;
    virtual void Enabled(bool isEnabled) = 0;
};

}  // namespace Tarnis
