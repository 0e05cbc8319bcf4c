/*
 * Answers whether a configured collection asks for a kind of collectable, by searching the
 * required pieces of the collections.
 */
#include "model/queries/CollectionsQuery.h"

#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

bool RequiredInCollections(CollectableType type, const ParamsWrapper& params) {
    const auto isWanted = [type](const Shared<Collectable>& piece) { return piece && piece->Type == type; };
    const auto requiresIt = [&](const auto& collection) { return Any(collection->RequiredCollectables, isWanted); };
    // Without the section nothing is required, so the answer is false.
    return params.Collections && Any(params.Collections->Values, requiresIt);
}

}  // namespace Borea
