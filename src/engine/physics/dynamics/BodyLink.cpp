/*
 * Ties bodies with Bullet constraints that are in the world exactly as long as their `BodyLink`
 * exists. The two factories build a constraint, a fixed one or a one-sided tether, and hand it to
 * the constructor, which registers it; the destructor takes it out.
 */
#include "engine/physics/dynamics/BodyLink.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/dynamics/SimulatedBody.h"

namespace Engine {
namespace {

/// A link that pulls and never pushes.
class TetherConstraint : public btTypedConstraint {
public:
    // The points come in world space and are kept in each body's own frame, so they turn and move
    // with it.
    TetherConstraint(btRigidBody& a, const btVector3& pointA, btRigidBody& b, const btVector3& pointB, float length)
        : btTypedConstraint(POINT2POINT_CONSTRAINT_TYPE, a, b),
          _anchorA(a.getWorldTransform().invXform(pointA)),
          _anchorB(b.getWorldTransform().invXform(pointB)),
          _length(length) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {.m_numConstraintRows = 1, .nub = 0}; }

    // The row measures how fast the points close in along the line from A to B, and the error is
    // the least closing speed asked for. With 0.1 of slack at 60 steps a second that is -6, so
    // they may part at up to 6. Stretched by 0.5 with an erp of 0.2 it would be 6, capped to 5.
    // The lower limit of 0 rules out pushing.
    void getInfo2(btConstraintInfo2* row) override {
        const btVector3 armA = m_rbA.getWorldTransform().getBasis() * _anchorA;
        const btVector3 armB = m_rbB.getWorldTransform().getBasis() * _anchorB;
        const btVector3 span = m_rbB.getCenterOfMassPosition() + armB - m_rbA.getCenterOfMassPosition() - armA;
        // Normalizes a copy, as `span` is still needed for its length. Points that coincide get an
        // arbitrary unit direction instead of a division by zero.
        const btVector3 pull = btVector3{span}.safeNormalize();
        for (int axis = 0; axis < 3; ++axis) {
            row->m_J1linearAxis[axis] = pull[axis];
            row->m_J1angularAxis[axis] = armA.cross(pull)[axis];
            row->m_J2linearAxis[axis] = -pull[axis];
            row->m_J2angularAxis[axis] = -armB.cross(pull)[axis];
        }
        // Slack may all be used up in one step; stretch is taken back gently.
        const float stretch = span.length() - _length;
        *row->m_constraintError =
            stretch > 0 ? std::min(stretch * row->fps * row->erp, FastestReel) : stretch * row->fps;
        *row->m_lowerLimit = 0;
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    static constexpr float FastestReel = 5;

    btVector3 _anchorA, _anchorB;
    float _length;
};

// Bullet's fixed body has no mass and sits at the origin, so an anchor on it stays at its world
// point.
btRigidBody& BodyOrWorld(SimulatedBody* body) {
    return body ? body->Body() : btTypedConstraint::getFixedBody();
}

}  // namespace

std::unique_ptr<BodyLink> BodyLink::Weld(Simulation& simulation, SimulatedBody& a, SimulatedBody& b, Vector3 center,
                                         Quaternion rotation) {
    // The anchor on `a` is its centre of mass, so that is what gets held at the given pose.
    const btTransform aInB = b.Body().getWorldTransform().inverseTimes(ToBullet(center, rotation));
    auto weld = std::make_unique<btFixedConstraint>(a.Body(), b.Body(), btTransform::getIdentity(), aInB);
    return std::make_unique<BodyLink>(simulation, std::move(weld), /*bodiesCollide=*/false);
}

std::unique_ptr<BodyLink> BodyLink::Tether(Simulation& simulation, SimulatedBody* a, Vector3 pointA, SimulatedBody* b,
                                           Vector3 pointB, float length) {
    auto tether =
        std::make_unique<TetherConstraint>(BodyOrWorld(a), ToBullet(pointA), BodyOrWorld(b), ToBullet(pointB), length);
    return std::make_unique<BodyLink>(simulation, std::move(tether), /*bodiesCollide=*/true);
}

BodyLink::BodyLink(Simulation& simulation, std::unique_ptr<btTypedConstraint> constraint, bool bodiesCollide)
    : _simulation(simulation), _constraint(std::move(constraint)) {
    // Bullet's flag has the opposite sense: true turns collisions between the two off.
    _simulation.World().addConstraint(_constraint.get(), !bodiesCollide);
}

BodyLink::~BodyLink() {
    // Runs before the member frees the constraint, and reaches into both bodies, so they must
    // still exist.
    _simulation.World().removeConstraint(_constraint.get());
}

}  // namespace Engine
