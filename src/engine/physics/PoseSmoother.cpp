#include "engine/physics/PoseSmoother.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// Whatever goes farther in one step has been teleported.
constexpr float LongestStride = 1;

}  // namespace

void PoseSmoother::OnEnable() {
    // The world joins its phase when it is made, and has to step before the step is measured.
    PhysicsWorld::Current();
    _hooks.Add(App().Add(Phase::Network, [this] { NotePose(); }));
    _hooks.Add(App().Add(Phase::Physics, [this] { MeasureStep(); }));
    NotePose();
    _wayBack = {};
    _turnBack = {};
}

void PoseSmoother::LateUpdate() {
    const float behind = 1 - GameTime().FixedFraction;
    Owner().SetPosition(Owner().Parent()->Position() + _wayBack * behind);
    Owner().SetLocalRotation(Slerp(Quaternion::Identity, _turnBack, behind));
}

void PoseSmoother::NotePose() {
    _position = Owner().Parent()->Position();
    _rotation = Owner().Parent()->Rotation();
}

void PoseSmoother::MeasureStep() {
    const SceneObject& body = *Owner().Parent();
    const bool isTeleport = Distance(_position, body.Position()) > LongestStride;
    _wayBack = isTeleport ? Vector3::Zero : _position - body.Position();
    _turnBack = isTeleport ? Quaternion::Identity : body.Rotation().Inverse() * _rotation;
    NotePose();
}

}  // namespace Engine
