#pragma once

#include "content/sound/Recipe.h"

namespace Tools {

/// Makes the clip: always the same for one recipe and name, at the recipe's loudness, and never clipping.
Signal Synthesise(const NamedRecipe& clip);

}  // namespace Tools
