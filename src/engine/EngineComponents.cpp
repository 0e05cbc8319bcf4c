#include "engine/EngineComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // One line for each area.
    registry.Add<AudioListener, AudioSource>();
    RegisterRenderComponents(registry);
}

}  // namespace Engine
