/*
 * Owns the one current mesh and runs the obstacles and agents on it. Carving and walking are
 * separate phases of a frame. Whenever the mesh is built, removed or changed by carving,
 * `_revision` goes up, which tells the agents that their followers are out of date.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/mesh/Pathfinder.h"
#include "engine/scene/Application.h"

namespace Engine {

NavigationWorld::NavigationWorld() {
    // Carving comes first in a frame, so that it holds for whoever has waited a frame for it.
    App().Add(Phase::Input, [this] { Carve(); });
    App().Add(Phase::Navigation, [this] { MoveAgents(); });
}

NavigationWorld::~NavigationWorld() = default;

NavigationWorld& NavigationWorld::Current() {
    return Runtime::Current().Instance<NavigationWorld>();
}

void NavigationWorld::Build(const NavMeshSurface& surface, const NavMeshSettings& settings, const Bounds& volume,
                            std::span<const CollisionShape> solids) {
    // The obstacles are settled as part of the build, so the new mesh has their holes from the
    // start.
    _mesh = std::make_unique<Pathfinder>(std::make_unique<TiledMesh>(settings, volume, solids, SettleObstacles()));
    _builder = &surface;
    ++_revision;
}

void NavigationWorld::Remove(const NavMeshSurface& surface) {
    // A surface whose mesh has since been replaced by another's must not take that one away.
    if (_builder != &surface) return;
    _mesh.reset();
    _builder = nullptr;
    ++_revision;
}

void NavigationWorld::Add(int number, NavMeshObstacle& obstacle) {
    _obstacles.emplace(number, &obstacle);
    MarkObstaclesStale();
}

void NavigationWorld::Remove(int number) {
    _obstacles.erase(number);
    MarkObstaclesStale();
}

std::vector<Footprint> NavigationWorld::SettleObstacles() {
    std::vector<Footprint> footprints;
    for (const auto& [number, obstacle] : _obstacles) {
        if (const auto footprint = obstacle->Settle()) footprints.push_back(*footprint);
    }
    return footprints;
}

void NavigationWorld::Carve() {
    // The flag is cleared before the obstacles are settled, so that one still waiting to stand
    // still can set it again for the next frame. Without a mesh it stays set.
    if (!_mesh || !std::exchange(_areObstaclesStale, false)) return;
    if (_mesh->Carve(SettleObstacles())) ++_revision;
}

void NavigationWorld::MoveAgents() {
    const float seconds = GameTime().Delta;
    // The agents divide by this time.
    if (seconds == 0) return;
    std::vector<CrowdMember> crowd;
    // Copied before anyone moves, so that all agents judge the same moment whatever their order.
    // Each also finds itself in the crowd, where avoidance skips it for its equal position.
    for (const NavMeshAgent* agent : _agents) crowd.push_back(agent->AsCrowdMember());
    for (NavMeshAgent* agent : _agents) agent->Step(seconds, crowd);
}

}  // namespace Engine
