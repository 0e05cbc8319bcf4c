/*
 * Supplies the shared empty collectable, the item-wise comparison of lists and the splitting of an
 * amount into pieces.
 */
#include "model/collectables/Collectable.h"

#include "base/Sequences.h"

namespace Borea {

const Shared<Collectable>& Collectable::Empty() {
    static const Shared<Collectable> empty = Of(CollectableType::None, 0);
    return empty;
}

bool CollectableSequence::operator==(const CollectableSequence& other) const {
    return SequenceEqualSafe(Values, other.Values);
}

List<Collectable> CollectableExtensions::AsOneByOne(const Collectable& whole) {
    return AsByN(whole, 1);
}

List<Collectable> CollectableExtensions::AsByN(const Collectable& whole, int n) {
    // With n at 0 the loop below would never reduce what is left.
    if (n < 1) throw ArgumentError("a piece holds at least one unit");
    List<Collectable>::Vector pieces;
    // 7 units by 3 give 3, 3 and 1; an amount of 0 or less gives no pieces.
    for (int left = whole.Amount; left > 0; left -= n) pieces.push_back(Collectable::Of(whole.Type, std::min(left, n)));
    return pieces;
}

}  // namespace Borea
