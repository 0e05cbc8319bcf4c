/*
 * Declares the single entry point for registering the interface's components.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterInterfaceComponents(ComponentRegistry& registry);

}  // namespace Engine
