/*
 * Lists rows of collectables and turns row clicks and the two bulk buttons into inventory updates
 * on the store. Rows go into three containers: regular kinds, one-quantity kinds and parts of
 * collections. Adding goes through `OnAddCollectable` for rows and the fill button alike, so both
 * can also enable the speed booster, while emptying dispatches directly from the world's own
 * lists. `Render` has to run before any handler, because it supplies the store.
 */
#include "ui/developer/CollectablesDeveloperTabView.h"

#include <algorithm>
#include <limits>

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/CollectionsQuery.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/developer/DeveloperSettingsCollectableView.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

std::vector<CollectableType> AllTypes() {
    std::vector<CollectableType> types = EnumValues<CollectableType>();
    std::erase(types, CollectableType::None);
    return OrderBy(types, [](CollectableType type) { return static_cast<int>(type); });
}

InventoryUpdated Change(UpdateType update, const Collectable& collectable) {
    // The kind decides which inventory is updated, through `AsInventoryType`.
    return {AsInventoryType(collectable.Type), update, ResourceSourceType::Develop,
            List<Collectable>{Share(collectable)}, nullptr};
}

}  // namespace

void CollectablesDeveloperTabView::Describe(Fields& field) {
    field("fillButton", _fillButton);
    field("emptyButton", _emptyButton);
    field("rowTemplate", _rowTemplate);
    field("regularContainer", _regularContainer);
    field("oneQuantityContainer", _oneQuantityContainer);
    field("collectionPartsContainer", _collectionPartsContainer);
    field("priority", _priority);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_boosterService", _boosterService);
}

void CollectablesDeveloperTabView::Initialize() {
    _fillButton->ClickListener().Subscribe(this, &CollectablesDeveloperTabView::OnSetFullCollectables);
    _emptyButton->ClickListener().Subscribe(this, &CollectablesDeveloperTabView::OnSetEmptyCollectables);
}

void CollectablesDeveloperTabView::Render(WorldStore worldStore) {
    // Comes first because building the rows needs what injection supplies, such as the parameters.
    BaseDeveloperTabView::Render(std::move(worldStore));
    RenderCollectables();
}

std::vector<CollectableType> CollectablesDeveloperTabView::RegularOrder(const std::vector<CollectableType>& priority,
                                                                        const ParamsWrapper& params) {
    std::vector<CollectableType> regular;
    for (const CollectableType type : AllTypes()) {
        if (!IsRequiredOneQuantity(type) && !RequiredInCollections(type, params)) regular.push_back(type);
    }
    // Lower keys come first. Say raw kind 20 has the goods 35: 20 is keyed as itself and 35 as 20,
    // which puts them side by side, and a kind with no such link goes last. Ties rely on `OrderBy`
    // keeping the ascending input order, so that 20 precedes 35.
    const auto key = [&](CollectableType type) {
        // The priority kinds share one key, so their sequence within `priority` has no effect on
        // the rows.
        if (std::ranges::find(priority, type) != priority.end()) return 1;
        if (SubType(type) != CollectableType::None) return static_cast<int>(type);
        if (const CollectableType crafted = SubTypeOf(type); crafted != CollectableType::None) {
            return static_cast<int>(crafted);
        }
        return std::numeric_limits<int>::max();
    };
    return OrderBy(regular, key);
}

void CollectablesDeveloperTabView::RenderCollectables() {
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    // Rows from an earlier `Render` are removed first, or each new one would add a second set.
    for (const auto& container : {_regularContainer, _oneQuantityContainer, _collectionPartsContainer}) {
        for (const Ref<SceneObject>& child : container->Children()) child->Destroy();
    }
    for (const CollectableType type : RegularOrder(_priority, *params)) AddRow(_regularContainer, type, DefaultAmount);
    // The two tests are independent, so a kind that passes both gets a row in each container.
    for (const CollectableType type : AllTypes()) {
        if (IsRequiredOneQuantity(type)) AddRow(_oneQuantityContainer, type, OneQuantityAmount);
        if (RequiredInCollections(type, *params)) AddRow(_collectionPartsContainer, type, OneQuantityAmount);
    }
}

void CollectablesDeveloperTabView::AddRow(const Ref<SceneObject>& container, CollectableType type, int amount) {
    const auto row = _rowTemplate.Instantiate<DeveloperSettingsCollectableView>(container);
    row->Render(type, amount);
    // The row is named as the subscriber, since rows are replaced at each `Render` while this tab
    // stays.
    row->AddListener().Subscribe(row.Get(), [this](const Collectable& each) { OnAddCollectable(each); });
    row->RemoveListener().Subscribe(row.Get(), [this](const Collectable& each) { OnRemoveCollectable(each); });
}

void CollectablesDeveloperTabView::OnAddCollectable(const Collectable& collectable) {
    _worldStore->Dispatch(Change(UpdateType::Add, collectable));
    // The booster is enabled after the potion has been added, and only if it is not enabled yet.
    if (collectable.Type == CollectableType::PotionSpeed && !_boosterService->Enabled(BoosterType::Speed)) {
        _boosterService->SetEnabled(BoosterType::Speed);
    }
}

void CollectablesDeveloperTabView::OnRemoveCollectable(const Collectable& collectable) {
    _worldStore->Dispatch(Change(UpdateType::Remove, collectable));
}

void CollectablesDeveloperTabView::OnSetFullCollectables() {
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    for (const CollectableType type : AllTypes()) {
        // Kinds without a sprite and parts of collections are left out. The rest are dispatched as
        // additions, not as a level to reach: 1 of a one-quantity kind and 10000 of any other.
        if (!_collectablesService->FindSprite(type) || RequiredInCollections(type, *params)) continue;
        OnAddCollectable(Collectable{type, IsRequiredOneQuantity(type) ? OneQuantityAmount : FullCollectablesAmount});
    }
}

void CollectablesDeveloperTabView::OnSetEmptyCollectables() {
    // Holding this world keeps both lists alive while the dispatches below change the store's
    // state.
    const Shared<World> world = _worldStore->State();
    for (const Shared<Collectable>& entry : world->Collectables) {
        // Each entry is removed with its whole amount, from the inventory whose list it was found
        // in.
        _worldStore->Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Remove, ResourceSourceType::Develop,
                                               List<Collectable>{entry}, nullptr});
    }
    for (const Shared<Collectable>& entry : world->Character->Collectables) {
        _worldStore->Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Remove,
                                               ResourceSourceType::Develop, List<Collectable>{entry}, nullptr});
    }
}

}  // namespace Borea
