#pragma once

#include "content/cook/CookStep.h"

namespace Tools {

/// Jobs that copy each JSON file below a folder of `content/` to the same place in the assets, without its comments.
std::vector<CookJob> CopyJson(const Project& project, std::string_view folder);

}  // namespace Tools
