#pragma once

#include <vector>

#include "framework/Framework.h"

namespace Borea {

class CharacterBehaviour;
class UpgradableBehaviour;

/// The world components that the home HUD listens to. Any may be absent.
struct CoreUiContext {
    Ref<Borea::CharacterBehaviour> CharacterBehaviour;
    std::vector<Ref<UpgradableBehaviour>> Upgradables;
};

}  // namespace Borea
