/*
 * Opens the map screen through the UI service, handing the world store on to it.
 */
#include "expeditions/map/ExpeditionsMap.h"

#include "expeditions/map/ExpeditionsOverlay.h"

namespace Borea {

Task<> ExpeditionsMap::OpenAsync(WorldStore store) {
    co_await _ui.OpenOverlayAsync<ExpeditionsOverlay>(std::move(store));
}

}  // namespace Borea
