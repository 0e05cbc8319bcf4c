#pragma once

#include "base/Json.h"
#include "content/sound/Recipe.h"

namespace Tools {

/// Reads one recipe, which may use the named instruments. A `ContentError` begins with the place.
Recipe ReadRecipe(const Base::Json& json, const Base::Json& instruments, const std::string& place);

}  // namespace Tools
