#include "ui/UiComponents.h"

#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/alerts/ComingSoonOverlay.h"
#include "ui/alerts/SystemAlertOverlay.h"

namespace Borea {

void RegisterUiComponents(Engine::ComponentRegistry& registry) {
    // TODO(ui): the folder's components.
    registry.Add<SystemAlertOverlay, BlockingLoadingOverlay, ComingSoonOverlay>();
}

}  // namespace Borea
