#pragma once

#include "model/Model.h"

namespace Borea {

/// Whether what an action carries is added or taken away.
BOREA_ENUM(UpdateType, Add, Remove);

}  // namespace Borea
