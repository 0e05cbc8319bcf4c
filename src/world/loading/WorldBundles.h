#pragma once

#include <memory>
#include <string>

#include "world/loading/IWorldLoader.h"

namespace Borea {

/// "forest-steams.android-bundle" for ForestSteams.
std::string BundleFileOf(const std::string& resourceId);

/// Takes the template named after the resource out of the bundle. A failure unloads the bundle.
Task<std::shared_ptr<WorldResource>> OpenWorldBundleAsync(std::shared_ptr<Engine::AssetBundle> bundle,
                                                          std::string resourceId, IProgressSink* progress);

}  // namespace Borea
