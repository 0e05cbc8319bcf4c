/*
 * Looks tools up by type in the character's list, where the first match counts.
 */
#include "model/character/Character.h"

#include "base/Sequences.h"

namespace Borea {

bool Character::HasTool(ToolType type) const {
    return Any(Tools, Where(&Tool::Type, type));
}

int Character::ToolLevel(ToolType type) const {
    const auto tool = FirstOrDefault(Tools, Where(&Tool::Type, type));
    // A result of 1 does not prove ownership; HasTool does.
    return tool ? tool->Level : 1;
}

}  // namespace Borea
