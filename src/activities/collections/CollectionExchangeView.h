#pragma once

#include <memory>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/collections/CollectionsValue.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class CollectionRequiredView;
class CollectionTooltipView;
class ICollectablesService;
class TooltipViewBehaviour;

/// A collection's card: its pieces held against required, its reward, and the exchange of a full set for the reward.
class CollectionExchangeView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Render(const Shared<CollectionsValue>& collection, WorldStore worldStore);
    void RefreshVisual();
    /// Whether every piece is held at least at its required amount.
    bool IsExchangeAvailable() const;

    /// After an exchange.
    Observable<> ExchangedListener() const { return _exchangedSubject; }
    /// A piece whose place is asked for.
    Observable<CollectableType> FocusListener() const { return _focusSubject; }

private:
    Task<> OnExchangeAvailableClick();
    Task<> OnExchangeUnavailableClick();
    void OnChestInfoClick();

    Ref<Text> _collectionNameText;
    Template _collectionPartTemplate;
    Ref<SceneObject> _collectionRequiredRoot;
    Ref<SceneObject> _chestRewardRoot;
    Ref<Button> _chestInfoButton;
    Ref<CollectionTooltipView> _tooltipView;
    Ref<SceneObject> _oneRewardRoot;
    Ref<Text> _rewardText;
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardAmountText;
    Ref<Button> _exchangeAvailableButton;
    Ref<Button> _exchangeUnavailableButton;
    std::vector<Ref<Text>> _exchangeTexts;
    Service<ICollectablesService> _collectablesService;

    std::shared_ptr<TooltipViewBehaviour> _tooltipViewBehaviour;
    Shared<CollectionsValue> _collection;
    WorldStore _worldStore;
    std::vector<Ref<CollectionRequiredView>> _collectionRequiredViews;
    Subject<> _exchangedSubject;
    Subject<CollectableType> _focusSubject;
};

}  // namespace Borea
