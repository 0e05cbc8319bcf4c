#pragma once

#include "base/Subject.h"
#include "model/Model.h"

namespace Borea {

/// The blows of the smith's hammer, for whoever answers them: `App().Instance<SmithyHits>()`.
struct SmithyHits {
    Subject<> OnSmithyAnimationHit;
};

}  // namespace Borea
