/*
 * Keeps one Bullet body in line with a pose, settings and a list of solids. `Place` turns the
 * solids into parts relative to the centre of mass; if nothing but the pose has changed it merely
 * moves the body, otherwise `Rebuild` takes it out of the world and adds it anew. A rebuild also
 * stops the body, so a velocity that should survive must be set after `Place`.
 */
#include "engine/physics/dynamics/SimulatedBody.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

/// For each kilogram of a body without solids: that of a ball half a metre in radius.
constexpr float BareInertia = 0.1f;

// Part poses are worked out anew from world space in each `Place`, so they differ by rounding. A
// capsule may spin about its own Y axis unnoticed; a box needs a second axis compared, and two
// settle the third.
bool IsSamePart(const SolidShape& a, const SolidShape& b) {
    constexpr float Tolerance = 1e-3f;
    return a.HasFormOf(b) && a.Pose.getOrigin().distance(b.Pose.getOrigin()) < Tolerance &&
           a.Pose.getBasis().getColumn(1).distance(b.Pose.getBasis().getColumn(1)) < Tolerance &&
           (a.Shape->getShapeType() != BOX_SHAPE_PROXYTYPE ||
            a.Pose.getBasis().getColumn(0).distance(b.Pose.getBasis().getColumn(0)) < Tolerance);
}

}  // namespace

SimulatedBody::~SimulatedBody() {
    if (_body.isInWorld()) _simulation.Remove(_body);
}

void SimulatedBody::Place(const Settings& settings, Vector3 center, Quaternion rotation,
                          std::span<const CollisionShape> solids) {
    const btTransform pose = ToBullet(center, rotation);
    std::vector<SolidShape> parts;
    for (const CollisionShape& solid : solids) {
        SolidShape& part = parts.emplace_back(SolidShape::ConvexOf(solid));
        part.Pose = pose.inverseTimes(part.Pose);
        // A ball's turn relative to the body would change as the body turns, and cause a rebuild
        // for a shape that looks the same.
        if (part.Shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) part.Pose.getBasis().setIdentity();
    }

    // Comes before the choice below, as both ways need the new pose: one to refresh the bounds,
    // the other to enter the world with it.
    _body.setCenterOfMassTransform(pose);
    if (_body.isInWorld() && settings == _settings && HasParts(parts)) {
        _simulation.World().updateSingleAabb(&_body);
        return;
    }
    _settings = settings;
    Rebuild(std::move(parts));
}

bool SimulatedBody::HasParts(const std::vector<SolidShape>& parts) const {
    return std::ranges::equal(parts, _parts, IsSamePart);
}

void SimulatedBody::Rebuild(std::vector<SolidShape> parts) {
    // The world must let go of the body before the shapes it collides with are freed.
    if (_body.isInWorld()) _simulation.Remove(_body);
    _parts = std::move(parts);
    _compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    // The compound only points at the part shapes; `_parts` owns them and has to keep them as
    // long.
    for (const SolidShape& part : _parts) _compound->addChildShape(part.Pose, part.Shape.get());

    // A solid ball has 2/5 of mass times radius squared: 0.4 × 0.25 = 0.1 a kilogram. This stands
    // only when there are no solids to calculate from.
    btVector3 inertia = ToBullet(Vector3::One * (BareInertia * _settings.Mass));
    if (HasSolids()) _compound->calculateLocalInertia(_settings.Mass, inertia);
    _body.setCollisionShape(HasSolids() ? static_cast<btCollisionShape*>(_compound.get()) : &_noShape);
    // A mass of 0 marks the body as static, which `Simulation::Add` reads, so this must precede
    // it.
    _body.setMassProps(_settings.Mass, inertia);
    _body.updateInertiaTensor();
    _body.setLinearFactor(ToBullet(_settings.MoveFreedom));
    _body.setAngularFactor(ToBullet(_settings.TurnFreedom));
    _body.setFriction(_settings.Friction);
    SetMotion({}, {}, {});
    _simulation.Add(_body, _settings.LayerBit, HasSolids() ? _settings.Meets : 0);
}

Vector3 SimulatedBody::Center() const {
    return FromBullet(_body.getCenterOfMassPosition());
}

Quaternion SimulatedBody::Rotation() const {
    return FromBullet(_body.getOrientation());
}

Vector3 SimulatedBody::Velocity() const {
    return FromBullet(_body.getLinearVelocity());
}

Vector3 SimulatedBody::AngularVelocity() const {
    return FromBullet(_body.getAngularVelocity());
}

void SimulatedBody::SetMotion(Vector3 velocity, Vector3 angularVelocity, Vector3 angularImpulse) {
    _body.setLinearVelocity(ToBullet(velocity * _settings.MoveFreedom));
    _body.setAngularVelocity(ToBullet(angularVelocity * _settings.TurnFreedom));
    // Must follow the setter, which would overwrite it. Bullet applies the angular factor to an
    // impulse itself, but not to velocities that are set.
    _body.applyTorqueImpulse(ToBullet(angularImpulse));
}

}  // namespace Engine
