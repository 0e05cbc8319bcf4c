#pragma once

#include "model/collectables/CollectableType.h"

namespace Borea {

struct ParamsWrapper;

/// Whether the kind is a piece of any collection.
bool RequiredInCollections(CollectableType type, const ParamsWrapper& params);

}  // namespace Borea
