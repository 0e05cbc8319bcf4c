#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/buildings/BuildingType.h"
#include "world/store/IStore.h"

namespace Borea {

struct TraderOverlayContext {
    /// The store that the screen reads and dispatches to.
    WorldStore Store;
    /// Only the trades of this kind of trading post are listed.
    Borea::BuildingType BuildingType = Borea::BuildingType::None;
};

/// The trading post's screen, which lists its trades and runs their countdowns.
class TraderOverlay : public BaseOverlay<TraderOverlayContext> {
    // TODO(activities): the screen itself, its template "Overlays/TraderOverlay" and its registration.
};

}  // namespace Borea
