/*
 * Holds the data of a hurdle's place and manages the navigation obstacle that stands for it. The
 * data comes from fields through Describe or from code through Initialize, and both end in
 * FoldCase, so the type and tags can be compared exactly in lower case. SetObstacleEnable does
 * nothing until an obstacle is read from the fields or set by InitNavmeshObstacle.
 */
#include "objects/hurdles/HurdlePlaceholder.h"

#include "base/Text.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Fields.h"

namespace Borea {

void HurdlePlaceholder::Describe(Fields& field) {
    field("id", _id);
    field.Required("type", _type);
    field("buildingId", _buildingId);
    field("tags", _tags);
    field("shownAs", _shownAs);
    field.Optional("obstacle", _navMeshObstacle);
    if (field.IsReading()) FoldCase();
}

void HurdlePlaceholder::Initialize(std::string id, std::string type, std::string buildingId,
                                   std::vector<std::string> tags) {
    _id = std::move(id);
    _type = std::move(type);
    _buildingId = std::move(buildingId);
    _tags = std::move(tags);
    FoldCase();
}

void HurdlePlaceholder::InitNavmeshObstacle(const Ref<NavMeshObstacle>& fromObstacle,
                                            const Ref<Collider>& targetCollider) {
    if (!fromObstacle) return;
    // An obstacle already on this object keeps its own shape and carving; only a newly added one
    // copies them from the source.
    _navMeshObstacle = Owner().GetComponent<NavMeshObstacle>();
    if (!_navMeshObstacle) {
        _navMeshObstacle = Owner().AddComponent<NavMeshObstacle>();
        _navMeshObstacle->SetShape(fromObstacle->Shape());
        _navMeshObstacle->SetCarving(fromObstacle->Carving());
    }

    // A box's center is moved to a height of 0.5, so (1, 2, 3) becomes (1, 0.5, 3), while a
    // capsule's is taken as it is. With another kind of collider the obstacle keeps its
    // dimensions.
    if (const auto box = targetCollider.As<BoxCollider>()) {
        _navMeshObstacle->SetCenter(box->Center().WithY(0.5f));
        _navMeshObstacle->SetSize(box->Size());
    } else if (const auto capsule = targetCollider.As<CapsuleCollider>()) {
        _navMeshObstacle->SetCenter(capsule->Center());
        _navMeshObstacle->SetHeight(capsule->Height());
        _navMeshObstacle->SetRadius(capsule->Radius());
    }
}

void HurdlePlaceholder::SetObstacleEnable(bool isEnable) {
    if (_navMeshObstacle) _navMeshObstacle->SetEnabled(isEnable);
}

void HurdlePlaceholder::FoldCase() {
    _type = ToLowerAscii(_type);
    for (std::string& tag : _tags) tag = ToLowerAscii(tag);
}

}  // namespace Borea
