#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace Engine {

class PathFollower;

/// Walks its object over the navigation mesh. It never turns the object, and leaves it alone while it stands.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void Describe(Fields& fields) override;

    /// Whether it is enabled and within two metres of the mesh.
    bool IsOnNavMesh() const;
    /// Puts the object exactly there, even while disabled, and forgets the destination.
    void Warp(Vector3 position);
    /// From where it stands. Invalid unless it is on the mesh.
    NavMeshPath CalculatePath(Vector3 target) const;

    /// The reachable point nearest to the target; without one, where it stands.
    Vector3 Destination() const;
    /// Plans at once and keeps the velocity and `IsStopped`. Does nothing and returns false unless it is on the mesh.
    bool SetDestination(Vector3 target);

    /// A stopped agent brakes, and keeps its destination.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// It comes to rest just inside this distance of its destination.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// Of two that walk, the one with the higher number gives way. Any number will do.
    int AvoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int priority) { _avoidancePriority = priority; }

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;

    CrowdMember AsCrowdMember() const;
    void Step(float seconds, std::span<const CrowdMember> crowd);
    bool FindFooting();
    void Plan();
    Vector2 Steer(float seconds, std::span<const CrowdMember> crowd);
    void Advance(Vector2 velocity, float seconds);
    void Forget();

    float _speed = 3.5f;
    float _acceleration = 16;
    float _stoppingDistance = 0.05f;
    float _radius = 0.25f;
    int _avoidancePriority = 50;

    bool _isStopped = false;
    Vector3 _velocity;
    std::optional<Vector3> _target;
    /// Good for the mesh of `_meshRevision`, and while the object is at `_lastPosition`.
    std::unique_ptr<PathFollower> _follower;
    int _meshRevision = 0;
    Vector3 _lastPosition;
    /// From its place on the mesh to the object. Walking wears it away, so an agent beside the mesh does not jump.
    Vector3 _offset;
};

}  // namespace Engine
