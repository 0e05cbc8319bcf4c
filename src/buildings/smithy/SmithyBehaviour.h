#pragma once

#include "buildings/smithy/ToolWorkshopBehaviour.h"

namespace Borea {

class SmithyStateChanger;

/// The smithy, where the character gets the pickaxe and has it upgraded.
class SmithyBehaviour final : public ToolWorkshopBehaviour {
public:
    SmithyBehaviour() : ToolWorkshopBehaviour(UpgradeType::Pickaxe, ToolType::Pickaxe) {}

    void Describe(Fields& field) override;

private:
    void OnWorkingShown(bool isWorking) override;

    /// The forge, which burns and has a piece on the anvil while the smith is at work.
    Ref<SmithyStateChanger> _stateChanger;
};

}  // namespace Borea
