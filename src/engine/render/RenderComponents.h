/*
 * Declares the call that adds the rendering components to a registry.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
