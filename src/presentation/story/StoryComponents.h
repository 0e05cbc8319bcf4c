/*
 * Declares the registration of the story's components, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Borea {

void RegisterStoryComponents(Engine::ComponentRegistry& registry);

}  // namespace Borea
