/*
 * Fills one registry with the engine's component types by calling the registration of each area in
 * turn. An area left out here stays unknown to the registry.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/ui/InterfaceComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // One line for each area.
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    // The two audio types are added directly, without a function for their area.
    registry.Add<AudioListener, AudioSource>();
    RegisterRenderComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterInterfaceComponents(registry);
}

}  // namespace Engine
