/*
 * Passes the rendering component types to the registry in a single call. A further type needs its
 * header above and a place in the template's list.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Atmosphere, Camera, Light, LineRenderer, MeshRenderer, ParticleSystem, Terrain>();
}

}  // namespace Engine
