#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "world/store/IStore.h"

namespace Borea {

/// The collections screen, opened with the world store.
class CollectionsOverlay : public BaseOverlay<WorldStore> {
    // TODO(activities): the screen itself, its template "Overlays/CollectionsOverlay" and its registration.
};

}  // namespace Borea
