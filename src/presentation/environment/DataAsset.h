#pragma once

#include <functional>
#include <string>

#include "framework/Framework.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// Reads a JSON asset by the fields that `describe` lists. A missing or faulty one is a `ContentError` that names it.
void ReadDataAsset(const std::string& path, const std::function<void(Fields&)>& describe);

}  // namespace Borea
