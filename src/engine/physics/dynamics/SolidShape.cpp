#include "engine/physics/dynamics/SolidShape.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/geometry/CollisionMesh.h"

namespace Engine {
namespace {

constexpr float ThinnestExtent = 0.005f;

SolidShape Convert(const PlacedCapsule& capsule) {
    const Vector3 axis = capsule.To - capsule.From;
    if (axis == Vector3::Zero) {
        return {capsule, std::make_unique<btSphereShape>(capsule.Radius), ToBullet(capsule.From, {})};
    }
    return {capsule, std::make_unique<btCapsuleShape>(capsule.Radius, axis.Magnitude()),
            ToBullet(capsule.From + axis / 2, Quaternion::FromToRotation(Vector3::Up, axis))};
}

SolidShape Convert(const PlacedBox& box) {
    const Vector3 extents = Max(box.Extents, Vector3::One * ThinnestExtent);
    return {box, std::make_unique<btBoxShape>(ToBullet(extents)), ToBullet(box.Center, box.Rotation)};
}

SolidShape Convert(const PlacedMesh& mesh) {
    return {mesh, std::make_unique<btScaledBvhTriangleMeshShape>(&mesh.Mesh->Tree(), ToBullet(mesh.Scale)),
            ToBullet(mesh.Position, mesh.Rotation)};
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
    const Bounds scaled = mesh->Mesh->Bounds().Transformed(Matrix4::Compose({}, {}, mesh->Scale));
    return Convert(PlacedBox{mesh->Position + mesh->Rotation * scaled.Center(), mesh->Rotation, scaled.Extents()});
}

bool SolidShape::HasFormOf(const SolidShape& other) const {
    return Shape->getShapeType() == other.Shape->getShapeType() &&
           SizeOf(*Shape).distance(SizeOf(*other.Shape)) < 1e-3f;
}

}  // namespace Engine
