#pragma once

#include "engine/scene/templates/Template.h"
#include "model/collectables/Collectable.h"
#include "ui/developer/BaseDeveloperTabView.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

class IBoosterService;
class ICollectablesService;
struct ParamsWrapper;

/// Fills or empties the inventories, and adds or takes away any one kind.
class CollectablesDeveloperTabView final : public BaseDeveloperTabView {
public:
    static constexpr int FullCollectablesAmount = 10000;
    static constexpr int DefaultAmount = 1000;
    static constexpr int OneQuantityAmount = 1;

    void Describe(Fields& field) override;
    void Initialize() override;
    void Render(WorldStore worldStore) override;

    /// The regular rows' kinds in their order: the priority kinds, then each raw resource before its goods.
    static std::vector<CollectableType> RegularOrder(const std::vector<CollectableType>& priority,
                                                     const ParamsWrapper& params);

    void OnSetFullCollectables();
    void OnSetEmptyCollectables();
    void OnAddCollectable(const Collectable& collectable);
    void OnRemoveCollectable(const Collectable& collectable);

private:
    void RenderCollectables();
    void AddRow(const Ref<SceneObject>& container, CollectableType type, int amount);

    Ref<Button> _fillButton;
    Ref<Button> _emptyButton;
    Template _rowTemplate;
    Ref<SceneObject> _regularContainer;
    Ref<SceneObject> _oneQuantityContainer;
    Ref<SceneObject> _collectionPartsContainer;
    std::vector<CollectableType> _priority;
    Service<ICollectablesService> _collectablesService;
    Service<IBoosterService> _boosterService;
};

}  // namespace Borea
