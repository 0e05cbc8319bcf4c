#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// On a HUD's canvas: the pieces of interface that float over the world keep clear of what it shows, its cards,
/// buttons and counters.
class KeptClear final : public Component {};

}  // namespace Engine
