/*
 * Unloads the bundle at most once; content without a bundle keeps its template.
 */
#include "world/loading/WorldResource.h"

#include <utility>

#include "engine/scene/bundles/AssetBundle.h"

namespace Borea {

void WorldResource::Dispose() {
    if (!_bundle) return;
    _template = {};
    std::exchange(_bundle, nullptr)->Unload();
}

}  // namespace Borea
