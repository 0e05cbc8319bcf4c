#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "objects/RenderableBehaviour.h"

namespace Engine {
class NavMeshObstacle;
}

namespace Borea {

/// The place of one hurdle in the world. It is there whether or not the hurdle is shown.
class HurdlePlaceholder final : public RenderableBehaviour<Component, ObjectType::Hurdle, IRenderHurdle> {
public:
    void Describe(Fields& field) override;
    /// For a placeholder that is added to a standing hurdle, and so needs no template.
    void Initialize(std::string id, std::string type, std::string buildingId, std::vector<std::string> tags);

    std::string Id() const override { return _id; }
    std::string BuildingId() const override { return _buildingId; }
    /// In lower case, like the tags.
    const std::string& Type() const { return _type; }
    const std::vector<std::string>& Tags() const { return _tags; }
    /// The hurdle object that shows it.
    const Template& ShownAs() const { return _shownAs; }

    /// Gives it an obstacle like the hurdle's, in the shape of the target collider. Nothing without `fromObstacle`.
    void InitNavmeshObstacle(const Ref<NavMeshObstacle>& fromObstacle, const Ref<Collider>& targetCollider);
    void SetObstacleEnable(bool isEnable);

private:
    void FoldCase();

    std::string _id;
    std::string _type;
    std::string _buildingId;
    std::vector<std::string> _tags;
    Template _shownAs;
    Ref<NavMeshObstacle> _navMeshObstacle;
};

}  // namespace Borea
