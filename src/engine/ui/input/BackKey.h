#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks the control that the phone's back button, Escape on the desktop, presses on the screen that holds it.
class BackKey final : public Component {};

}  // namespace Engine
