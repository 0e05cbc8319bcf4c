#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/common/UnitRef.h"

namespace Borea {

/// Three steps that explain the dig holes and their collections; opened when the quest line switches the holes on.
class CollectionsTutorialOverlay : public BaseOverlay<UnitRef> {
    // TODO(activities): the screen itself, its template "Overlays/CollectionsTutorialOverlay" and its registration.
};

}  // namespace Borea
