/*
 * Answers questions about places and ways on the current `Pathfinder`. The mesh is asked for anew
 * on every call, because building or removing a surface replaces it. Points are first brought to
 * their nearest place on the mesh, and where there is no mesh or no such place the answer is
 * empty.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/mesh/Pathfinder.h"

namespace Engine::NavMesh {

std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) {
    const Pathfinder* mesh = NavigationWorld::Current().Mesh();
    const auto place = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return place ? std::optional(place->Point) : std::nullopt;
}

std::optional<Vector3> FindClosestEdge(Vector3 point) {
    const Pathfinder* mesh = NavigationWorld::Current().Mesh();
    const auto place = mesh ? mesh->Nearest(point) : std::nullopt;
    return place ? mesh->ClosestEdge(*place) : std::nullopt;
}

NavMeshPath CalculatePath(Vector3 from, Vector3 to) {
    Pathfinder* mesh = NavigationWorld::Current().Mesh();
    if (!mesh) return {};
    const auto start = mesh->Nearest(from, Pathfinder::Leeway);
    const auto end = mesh->Nearest(to, Pathfinder::Leeway);
    return start && end ? mesh->Path(*start, *end) : NavMeshPath{};
}

}  // namespace Engine::NavMesh
