/*
 * Takes the leading collectable of a price, with `Collectable::Empty()` as the fallback.
 */
#include "model/store/Satchel.h"

#include "base/Sequences.h"

namespace Borea {

Shared<Collectable> SubtractExtensions::AsPrimary(const Subtract& subtract) {
    return FirstOr(subtract.Collectables, Collectable::Empty());
}

}  // namespace Borea
