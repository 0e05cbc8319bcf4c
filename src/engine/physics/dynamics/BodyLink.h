#pragma once

#include <memory>

#include "base/Math.h"

class btTypedConstraint;

namespace Engine {

class SimulatedBody;
class Simulation;

/// Ties two bodies together for as long as it exists. It must end before either of them.
class BodyLink {
public:
    /// Holds `a` at a pose, given in the world, that moves with `b`.
    static std::unique_ptr<BodyLink> Weld(Simulation& simulation, SimulatedBody& a, SimulatedBody& b,
                                          Base::Vector3 center, Base::Quaternion rotation);

    /// Keeps two points, which move with the bodies, within a length of each other. An absent body is the world.
    static std::unique_ptr<BodyLink> Tether(Simulation& simulation, SimulatedBody* a, Base::Vector3 pointA,
                                            SimulatedBody* b, Base::Vector3 pointB, float length);

    BodyLink(Simulation& simulation, std::unique_ptr<btTypedConstraint> constraint, bool bodiesCollide);
    ~BodyLink();

private:
    Simulation& _simulation;
    std::unique_ptr<btTypedConstraint> _constraint;
};

}  // namespace Engine
