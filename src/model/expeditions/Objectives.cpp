/*
 * Holds the shared empty slayable and rescuable, each created on the first call and returned by
 * reference.
 */
#include "model/expeditions/Objectives.h"

namespace Borea {

const Shared<Slayable>& Slayable::Empty() {
    static const Shared<Slayable> empty = Of(EnemyType::None, 0);
    return empty;
}

const Shared<Rescuable>& Rescuable::Empty() {
    static const Shared<Rescuable> empty = Of(NpcType::None, 0);
    return empty;
}

}  // namespace Borea
