/*
 * Ties a renderer's enabled state to its place in the render world.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Application.h"

namespace Engine {

void Renderer::InvalidateBounds() {
    // One that is waiting will be measured afresh anyway, and a disabled one must stay out.
    if (_isFiled) App().Instance<RenderWorld>().Enqueue(*this);
}

void Renderer::OnEnable() {
    App().Instance<RenderWorld>().Enqueue(*this);
}

void Renderer::OnDisable() {
    RenderWorld::Remove(*this);
}

}  // namespace Engine
