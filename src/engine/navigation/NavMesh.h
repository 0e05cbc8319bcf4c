#pragma once

#include <optional>

#include "engine/navigation/NavMeshPath.h"

/// Questions about the navigation mesh. Without one, nothing is found.
namespace Engine::NavMesh {

/// The nearest point of the mesh within the distance.
std::optional<Base::Vector3> SamplePosition(Base::Vector3 point, float maxDistance);

/// The point on the mesh's outline that is closest to the mesh point nearest to this one.
std::optional<Base::Vector3> FindClosestEdge(Base::Vector3 point);

/// Invalid when either end is more than two metres from the mesh.
NavMeshPath CalculatePath(Base::Vector3 from, Base::Vector3 to);

}  // namespace Engine::NavMesh
