/*
 * Declares the registration of the navigation components, without including them.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace Engine
