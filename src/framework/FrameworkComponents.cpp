/*
 * Adds seven component types of the framework to the registry that the caller passes in, and keeps
 * no state. Each Add names the types themselves, so a further component needs its header included
 * here as well.
 */
#include "framework/FrameworkComponents.h"

#include "framework/audio/SingleAudioBehaviour.h"
#include "framework/input/SharedEventSystemBehaviour.h"
#include "framework/launch/EditorLaunchService.h"
#include "framework/overlays/BoreaUiService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "framework/scenes/SystemAlertOverlay.h"
#include "framework/storage/LocalStorageService.h"

namespace Tarnis {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<BoreaUiService>();
    registry.Add<LocalStorageService, SharedEventSystemBehaviour, EditorLaunchService, SingleAudioBehaviour>();
    registry.Add<LoadingRendererBehaviour, SystemAlertOverlay>();
}

}  // namespace Tarnis
