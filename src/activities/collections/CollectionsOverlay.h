#pragma once

#include <vector>

#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/collectables/CollectableType.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class CollectableCellView;
class CollectionExchangeView;
class ICollectablesService;
class ICollectablesCacheService;
class ICollectablesUiService;
class ICollectionsService;
class UiTriggerQuestView;
class IRenderService;

/// The archaeologist's tent: a card for each collection, the Fossils held, and the openings of one or ten of them,
/// whose pieces are shown on the reward screen.
class CollectionsOverlay final : public BaseOverlay<WorldStore> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    /// Completes at once.
    Task<> RenderAsync(WorldStore store) override;

    /// Spends `count` Fossils for as many pieces, or leads to the shop when there are not enough of them.
    Task<> OpenCollectionParts(int count);

private:
    void RenderCollections();
    void RefreshVisual();
    /// Points at the button that the active trigger quest asks for, until the quest is complete.
    void RenderTutorialPointer();
    int FossilsHeld() const;

    Task<> OnCloseButtonClick();
    Task<> OnTutorialButtonClick();
    Task<> OnBuyCollectablesButton();
    /// The Fossils held lead to the shop's Fossils.
    Task<> OnCollectableShopClicked();
    Task<> OnOpenOneCollectablesButton();
    Task<> OnOpenSeveralCollectablesButton();
    Task<> OnFocusRequired(CollectableType type);

    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    Ref<Button> _closeButton;
    Ref<Button> _tutorialButton;
    /// Shows the Fossils held.
    Ref<CollectableCellView> _fossilsCell;
    Ref<Button> _collectableShopButton;
    Template _collectionViewTemplate;
    Ref<SceneObject> _collectionViewsRoot;
    Ref<Button> _openOneButton;
    Ref<Button> _buyOneButton;
    std::vector<Ref<Text>> _openOneTexts;
    Ref<Button> _openSeveralButton;
    Ref<Button> _buySeveralButton;
    std::vector<Ref<Text>> _openSeveralTexts;
    std::vector<Ref<Image>> _collectableIcons;
    std::vector<Ref<Text>> _openCollectablesTexts;
    Ref<SceneObject> _tutorialPointer;
    std::vector<Ref<UiTriggerQuestView>> _triggerQuestView;

    Service<ICollectionsService> _collectionsService;
    Service<ICollectablesService> _collectablesService;
    Service<IRenderService> _renderService;
    Service<ICollectablesUiService> _collectablesUiService;
    /// Holdings on their way into or out of the inventories, which the counts show already.
    Service<ICollectablesCacheService> _cacheService;

    WorldStore _worldStore;
    std::vector<Ref<CollectionExchangeView>> _collectionViews;
    /// The sum of everything held, whose change refreshes the screen.
    int _collectablesHeld = -1;
    /// The active quest and its state, whose change moves the pointer.
    std::string _questId;
    int _journalState = -1;
    /// The reward screen of an opening is on its way, and no other opening may start.
    bool _rewardOverlayRequested = false;
};

}  // namespace Borea
