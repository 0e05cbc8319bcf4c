#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// On a HUD's canvas: the pieces of interface that float over the world keep clear of its pictures that take the
/// pointer, its cards and buttons.
class KeptClear final : public Component {
};

}  // namespace Engine
