#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/mesh/Footprint.h"
#include "engine/navigation/mesh/NavMeshSettings.h"

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class Pathfinder;

/// The one navigation mesh, with its obstacles and agents. Only navigation uses it.
class NavigationWorld {
public:
    NavigationWorld();
    ~NavigationWorld();

    static NavigationWorld& Current();

    /// Replaces the mesh, whichever surface had built it.
    void Build(const NavMeshSurface& surface, const NavMeshSettings& settings, const Bounds& volume,
               std::span<const CollisionShape> solids);
    /// Drops the mesh if this surface built it.
    void Remove(const NavMeshSurface& surface);

    Pathfinder* Mesh() const { return _mesh.get(); }
    /// Differs whenever the polygons do.
    int Revision() const { return _revision; }

    /// An obstacle keeps its number for life, so that switching it off and on gives the same mesh again.
    int NextObstacleNumber() { return ++_lastObstacleNumber; }
    void Add(int number, NavMeshObstacle& obstacle);
    void Remove(int number);
    void MarkObstaclesStale() { _areObstaclesStale = true; }

    void Add(NavMeshAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(_agents, &agent); }

private:
    std::vector<Footprint> SettleObstacles();
    void Carve();
    void MoveAgents();

    std::unique_ptr<Pathfinder> _mesh;
    const NavMeshSurface* _builder = nullptr;
    int _revision = 0;
    std::map<int, NavMeshObstacle*> _obstacles;
    int _lastObstacleNumber = 0;
    bool _areObstaclesStale = false;
    std::vector<NavMeshAgent*> _agents;
};

}  // namespace Engine
