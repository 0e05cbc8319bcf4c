#pragma once

#include "framework/Framework.h"

namespace Borea {

class CharacterBehaviour;

/// The world components that the home HUD listens to. Any may be absent.
struct CoreUiContext {
    // TODO(buildings): Bonfire, Smithy, HuntersLodge, Dormitories and UpgradeViews, filled in CoreOpening.cpp.
    Ref<Borea::CharacterBehaviour> CharacterBehaviour;
};

}  // namespace Borea
