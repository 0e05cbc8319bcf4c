#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/dynamics/Simulation.h"
#include "engine/physics/dynamics/SolidShape.h"

namespace Engine {

/// A rigid body in Bullet's world. Its pose is that of its centre of mass.
class SimulatedBody {
public:
    struct Settings {
        /// 0 for a body that nothing moves.
        float Mass = 0;
        float Friction = 0;
        /// 0 on the axes that are frozen, else 1.
        Vector3 MoveFreedom, TurnFreedom;
        unsigned LayerBit = 0;
        unsigned Meets = 0;

        bool operator==(const Settings&) const = default;
    };

    explicit SimulatedBody(Simulation& simulation) : _simulation(simulation) {}
    ~SimulatedBody();

    /// Puts the body at a pose with these solids, given in world space. Contacts last while their form does.
    void Place(const Settings& settings, Vector3 center, Quaternion rotation, std::span<const CollisionShape> solids);

    bool HasSolids() const { return !_parts.empty(); }
    Vector3 Center() const;
    Quaternion Rotation() const;
    Vector3 Velocity() const;
    /// In radians a second.
    Vector3 AngularVelocity() const;
    /// Takes the velocities and adds an angular impulse, dropping what goes along frozen axes.
    void SetMotion(Vector3 velocity, Vector3 angularVelocity, Vector3 angularImpulse);

    btRigidBody& Body() { return _body; }

private:
    bool HasParts(const std::vector<SolidShape>& parts) const;
    void Rebuild(std::vector<SolidShape> parts);

    Simulation& _simulation;
    Settings _settings;
    std::vector<SolidShape> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    btEmptyShape _noShape;
    btRigidBody _body{0, nullptr, &_noShape};
};

}  // namespace Engine
