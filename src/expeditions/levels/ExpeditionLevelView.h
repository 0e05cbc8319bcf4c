#pragma once

#include <utility>
#include <vector>

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/Amountable.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IWorldCollectablesService;

class ExpeditionLevelItemView;
class IAssetsService;
class ICollectablesService;
class IExpeditionsService;

/// One objective of a level, with its icon and amount.
class ExpeditionLevelObjectiveView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void Render(const Shared<IAmountable>& amountable);

private:
    Ref<Image> _iconImage;
    Ref<Text> _titleText;
    Ref<Text> _amountText;
    Service<ICollectablesService> _collectablesService;
    Service<IAssetsService> _assetsService;
};

/// The row of a level that is not open yet.
class ExpeditionLevelLockView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;

    Ref<Text> _titleText;
};

/// The row of one open level. Play reports what is missing, tools first, or else the level to start; it pays nothing.
class ExpeditionLevelView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<Shared<ExpeditionLevel>> PlayListener() const { return _onPlaySubject; }
    Observable<List<Tool>> NeedToolsListener() const { return _onNeedToolsSubject; }
    Observable<List<Collectable>> NeedCollectablesListener() const { return _onNeedCollectablesSubject; }

    /// Marks a newly unlocked level viewed.
    Task<> Render(Shared<ExpeditionLevel> args, WorldStore store);
    void RenderItems(const ExpeditionLevel& level);
    void RefreshAvailability(const CompositeCollectable& inventory);

    /// What pressing play would report, in the order it is checked.
    static List<Tool> MissingTools(const ExpeditionLevel& level, const Character& character);
    static List<Collectable> MissingCollectables(const ExpeditionLevel& level, const World& world);

private:
    void OnInjectComplete() override;
    void OnPlayClick();
    Task<> OnInfoClick();

    Ref<Text> _titleText;
    Ref<SceneObject> _attentionLayout;
    Ref<SceneObject> _completeLayout;
    Template _requiredView;
    Ref<SceneObject> _requiredParent;
    Template _costView;
    Ref<SceneObject> _costParent;
    std::vector<Ref<ExpeditionLevelObjectiveView>> _itemViews;
    Ref<Button> _playButton;
    Ref<Text> _playText;
    Ref<Button> _replayButton;
    Ref<Text> _replayText;
    Ref<Button> _infoButton;
    Service<IExpeditionsService> _expeditionsService;
    Service<IWorldCollectablesService> _worldCollectablesService;

    Shared<ExpeditionLevel> _latestArgs;
    WorldStore _worldStore;
    std::vector<std::pair<Ref<ExpeditionLevelItemView>, ExpeditionItem>> _itemsData;
    Subject<Shared<ExpeditionLevel>> _onPlaySubject;
    Subject<List<Collectable>> _onNeedCollectablesSubject;
    Subject<List<Tool>> _onNeedToolsSubject;
};

}  // namespace Borea
