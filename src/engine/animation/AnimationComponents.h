/*
 * Declares the registration of the animation components, needing no more than the registry's name.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace Engine
