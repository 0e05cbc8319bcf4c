/*
 * Declares the one call that registers the physics components.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
