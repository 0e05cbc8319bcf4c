#pragma once

#include <vector>

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
class VerticalLayout;
}  // namespace Engine

namespace Borea {

class CollectableRecoveryView;
class ExpeditionLevelView;
class IExpeditionsService;
class IOffersUiService;
class IRenderService;
struct HardPurchase;

struct ExpeditionContext {
    /// The locality shown.
    LocalityType Locality = LocalityType::None;
    /// The home world's.
    WorldStore Store;
};

/// The screen of one locality: its progress, what its open levels ask for, and a row for each level. It starts no
/// level itself: `PlayListener` gives the level once nothing is missing.
class ExpeditionOverlay final : public BaseOverlay<ExpeditionContext> {
public:
    static constexpr int ItemsCountMax = 3;
    static constexpr int MaxScrollIndexDistance = 5;
    static constexpr float ScrollItemDuration = 0.15f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(ExpeditionContext args) override;

    Observable<Shared<ExpeditionLevel>> PlayListener() const { return _onPlaySubject; }
    /// The context of the last render.
    const ExpeditionContext& Arguments() const { return _args; }

    /// Buys the shortfall for hard currency when the player has enough; otherwise offers the shop.
    Task<bool> PurchaseMissingCollectables(HardPurchase purchase);

private:
    void RenderProgress(const std::vector<Shared<ExpeditionLevel>>& levels, const List<ExpeditionLevelIndex>& indices);
    void RenderRequires(const std::vector<Shared<ExpeditionLevel>>& levels, const List<ExpeditionLevelIndex>& indices);
    void RenderViews(const std::vector<Shared<ExpeditionLevel>>& levels, const List<ExpeditionLevelIndex>& indices);
    void RefreshAvailability();
    Task<> AutoScrollTo();
    Task<> OnNeedCollectables(Shared<ExpeditionLevel> level, List<Collectable> missing);
    Task<> OnNeedTools(List<Tool> tools);
    Task<> OnAdClicked(Shared<Collectable> collectable);
    Task<> OnHardClicked(Shared<Collectable> collectable);
    Task<> OnToolActionClicked(Shared<Tool> tool);

    Ref<Button> _closeButton;
    Ref<Text> _titleText;
    Ref<Text> _progressText;
    Ref<Text> _progressValueText;
    Ref<Image> _progressFill;
    Ref<CollectableRecoveryView> _energyView;
    Template _requiresView;
    Ref<SceneObject> _requiresParent;
    Template _activeView;
    Template _questView;
    Template _lockView;
    Ref<SceneObject> _viewParent;
    Ref<RectTransform> _contentRect;
    Ref<VerticalLayout> _verticalLayout;
    Service<IExpeditionsService> _expeditionsService;
    Service<IOffersUiService> _offersUiService;
    Service<IRenderService> _renderService;

    LocalityType _locality = LocalityType::None;
    WorldStore _latestStore;
    std::vector<Ref<ExpeditionLevelView>> _levelViews;
    Subject<Shared<ExpeditionLevel>> _onPlaySubject;
    ExpeditionContext _args;
};

}  // namespace Borea
