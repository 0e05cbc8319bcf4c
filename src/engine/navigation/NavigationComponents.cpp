/*
 * Makes the agent, the obstacle and the surface known to the registry, the one place to add
 * another navigation component.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Add<NavMeshAgent, NavMeshObstacle, NavMeshSurface>();
}

}  // namespace Engine
