/*
 * Turns placed capsules, boxes and meshes into Bullet shapes with a pose, and tells whether an
 * existing shape can be kept. `Of` converts each kind as it is, `ConvexOf` replaces a mesh by a
 * box, and `Follow` takes over a new pose if the form is unchanged. The overloads are picked by
 * `std::visit` from the kind held in the variant.
 */
#include "engine/physics/dynamics/SolidShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/geometry/CollisionMesh.h"

namespace Engine {
namespace {

constexpr float ThinnestExtent = 0.005f;

// Bullet's capsule is centred and runs along Y. One from (0, 0, 0) to (0, 0, 2) gets its centre at
// (0, 0, 1) and its Y turned to Z. Without length there is no direction to turn to.
btTransform PoseOf(const PlacedCapsule& capsule) {
    const Vector3 axis = capsule.To - capsule.From;
    if (axis == Vector3::Zero) return ToBullet(capsule.From, {});
    return ToBullet(capsule.From + axis / 2, Quaternion::FromToRotation(Vector3::Up, axis));
}

btTransform PoseOf(const PlacedBox& box) {
    return ToBullet(box.Center, box.Rotation);
}

btTransform PoseOf(const PlacedMesh& mesh) {
    return ToBullet(mesh.Position, mesh.Rotation);
}

// Used for both making and comparing, so boxes with extents of 0 and 0.003 count as the same form:
// each was made with 0.005.
Vector3 ExtentsOf(const PlacedBox& box) {
    return Max(box.Extents, Vector3::One * ThinnestExtent);
}

SolidShape Convert(const PlacedCapsule& capsule) {
    const Vector3 axis = capsule.To - capsule.From;
    if (axis == Vector3::Zero) return {capsule, std::make_unique<btSphereShape>(capsule.Radius), PoseOf(capsule)};
    // Bullet's height is the distance between the centres of the caps, without the radii, so the
    // length goes in as it is.
    return {capsule, std::make_unique<btCapsuleShape>(capsule.Radius, axis.Magnitude()), PoseOf(capsule)};
}

SolidShape Convert(const PlacedBox& box) {
    return {box, std::make_unique<btBoxShape>(ToBullet(ExtentsOf(box))), PoseOf(box)};
}

SolidShape Convert(const PlacedMesh& mesh) {
    // The shape borrows the mesh's tree and adds a scale of its own, so the tree must outlive it.
    return {mesh, std::make_unique<btScaledBvhTriangleMeshShape>(&mesh.Mesh->Tree(), ToBullet(mesh.Scale)),
            PoseOf(mesh)};
}

/// Turning a shape in the world changes its sizes by a rounding error or so.
bool IsNear(float a, float b) {
    // Absolute up to a size of 1 and relative above: sizes near 100 may differ by 0.001.
    constexpr float Tolerance = 1e-5f;
    return std::abs(a - b) <= Tolerance * std::max({1.f, std::abs(a), std::abs(b)});
}

bool IsNear(Vector3 a, Vector3 b) {
    return IsNear(a.X, b.X) && IsNear(a.Y, b.Y) && IsNear(a.Z, b.Z);
}

bool HaveSameForm(const PlacedCapsule& a, const PlacedCapsule& b) {
    const float length = (a.To - a.From).Magnitude(), otherLength = (b.To - b.From).Magnitude();
    // A sphere is made as another kind of shape than a capsule.
    return IsNear(a.Radius, b.Radius) && (length == 0) == (otherLength == 0) && IsNear(length, otherLength);
}

bool HaveSameForm(const PlacedBox& a, const PlacedBox& b) {
    return IsNear(ExtentsOf(a), ExtentsOf(b));
}

bool HaveSameForm(const PlacedMesh& a, const PlacedMesh& b) {
    return a.Mesh == b.Mesh && IsNear(a.Scale, b.Scale);
}

// Catches two different kinds; for equal kinds the overloads above win over a template.
template <class A, class B>
bool HaveSameForm(const A&, const B&) {
    return false;
}

btVector3 SizeOf(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return max - min;
}

}  // namespace

SolidShape SolidShape::Of(const CollisionShape& shape) {
    return std::visit([](const auto& placed) { return Convert(placed); }, shape);
}

SolidShape SolidShape::ConvexOf(const CollisionShape& shape) {
    const auto* mesh = std::get_if<PlacedMesh>(&shape);
    if (!mesh) return Of(shape);
    // Moving triangle meshes are beyond Bullet's tree shape, so the bounds stand in. They are
    // scaled in the mesh's own axes and turned afterwards: with a scale of 2, bounds centred at
    // (0, 1, 0) put the box 2 along the mesh's own Y from its position.
    const Bounds scaled = mesh->Mesh->Bounds().Transformed(Matrix4::Compose({}, {}, mesh->Scale));
    return Convert(PlacedBox{mesh->Position + mesh->Rotation * scaled.Center(), mesh->Rotation, scaled.Extents()});
}

bool SolidShape::Follow(const CollisionShape& shape) {
    const bool isSame =
        std::visit([](const auto& now, const auto& made) { return HaveSameForm(now, made); }, shape, Source);
    // `Source` stays as it was made, so small differences cannot add up over many calls.
    if (isSame) Pose = std::visit([](const auto& placed) { return PoseOf(placed); }, shape);
    return isSame;
}

// Bounds settle the sizes of balls, boxes and capsules, but not the form of a mesh.
bool SolidShape::HasFormOf(const SolidShape& other) const {
    return Shape->getShapeType() == other.Shape->getShapeType() &&
           SizeOf(*Shape).distance(SizeOf(*other.Shape)) < 1e-3f;
}

}  // namespace Engine
