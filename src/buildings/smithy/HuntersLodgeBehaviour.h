#pragma once

#include "buildings/smithy/ToolWorkshopBehaviour.h"

namespace Borea {

/// The hunters' lodge, where the character gets the bow and has it upgraded.
class HuntersLodgeBehaviour final : public ToolWorkshopBehaviour {
public:
    HuntersLodgeBehaviour() : ToolWorkshopBehaviour(UpgradeType::Bow, ToolType::Bow) {}
};

}  // namespace Borea
